# Part of the CMake package in the Windows zip, read by BrindleConfig.cmake:
# which import library Brindle::brindle links. The exported target names
# libbrindle.dll.a, the import library of GNU linkers (MinGW-w64). A
# toolchain of the MSVC ABI (Visual Studio's cl and link, clang-cl and
# lld-link) takes brindle.lib, which lies beside it; it links that one in
# every configuration.
set(_brindle_msvc_abi ${MSVC})
get_property(_brindle_languages GLOBAL PROPERTY ENABLED_LANGUAGES)
foreach(_brindle_language IN LISTS _brindle_languages)
  if(CMAKE_${_brindle_language}_COMPILER_ID STREQUAL "MSVC" OR CMAKE_${_brindle_language}_SIMULATE_ID STREQUAL "MSVC")
    set(_brindle_msvc_abi TRUE)
  endif()
endforeach()

if(_brindle_msvc_abi)
  get_filename_component(_brindle_msvc_import_library "${CMAKE_CURRENT_LIST_DIR}/../../brindle.lib" ABSOLUTE)
  if(NOT EXISTS "${_brindle_msvc_import_library}")
    set(Brindle_FOUND FALSE)
    set(Brindle_NOT_FOUND_MESSAGE "${_brindle_msvc_import_library}, the import library of the MSVC ABI, is missing")
  else()
    # The configurations the package was exported with, and none: a
    # consumer's Debug, RelWithDebInfo or MinSizeRel falls back on these.
    get_target_property(_brindle_configurations Brindle::brindle IMPORTED_CONFIGURATIONS)
    set_property(TARGET Brindle::brindle PROPERTY IMPORTED_IMPLIB "${_brindle_msvc_import_library}")
    foreach(_brindle_configuration IN LISTS _brindle_configurations)
      set_property(TARGET Brindle::brindle PROPERTY IMPORTED_IMPLIB_${_brindle_configuration}
        "${_brindle_msvc_import_library}")
    endforeach()
  endif()
endif()

unset(_brindle_msvc_abi)
unset(_brindle_languages)
unset(_brindle_language)
unset(_brindle_msvc_import_library)
unset(_brindle_configurations)
unset(_brindle_configuration)
