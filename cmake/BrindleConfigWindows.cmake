# Part of the CMake package in the Windows zip, read by BrindleConfig.cmake:
# which import library Brindle::brindle links, and which of the package's
# configurations serves each of the consumer's. The exported target names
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

# The configurations the package was exported with (one, Release).
get_target_property(_brindle_configurations Brindle::brindle IMPORTED_CONFIGURATIONS)
list(GET _brindle_configurations 0 _brindle_exported)

if(_brindle_msvc_abi)
  get_filename_component(_brindle_msvc_import_library "${CMAKE_CURRENT_LIST_DIR}/../../brindle.lib" ABSOLUTE)
  if(NOT EXISTS "${_brindle_msvc_import_library}")
    set(Brindle_FOUND FALSE)
    set(Brindle_NOT_FOUND_MESSAGE "${_brindle_msvc_import_library}, the import library of the MSVC ABI, is missing")
  else()
    foreach(_brindle_configuration IN LISTS _brindle_configurations)
      set_property(TARGET Brindle::brindle PROPERTY IMPORTED_IMPLIB_${_brindle_configuration}
        "${_brindle_msvc_import_library}")
    endforeach()
  endif()
endif()

# One DLL serves every configuration of a consumer: its Debug, RelWithDebInfo,
# MinSizeRel and any configuration of its own are mapped onto the exported
# one, after whatever the consumer maps them to (CMAKE_MAP_IMPORTED_CONFIG_*),
# so that a mapping to a configuration the package lacks still finds this
# one. The configuration-less import library and DLL serve a configuration
# named only later, or none.
foreach(_brindle_configuration IN LISTS CMAKE_CONFIGURATION_TYPES CMAKE_BUILD_TYPE
                                        ITEMS Debug Release RelWithDebInfo MinSizeRel)
  string(TOUPPER "${_brindle_configuration}" _brindle_configuration)
  if(NOT _brindle_configuration IN_LIST _brindle_configurations)
    get_target_property(_brindle_map Brindle::brindle MAP_IMPORTED_CONFIG_${_brindle_configuration})
    if(NOT _brindle_map)
      set(_brindle_map "")
    endif()
    if(NOT _brindle_exported IN_LIST _brindle_map)
      list(APPEND _brindle_map ${_brindle_exported})
    endif()
    set_property(TARGET Brindle::brindle PROPERTY MAP_IMPORTED_CONFIG_${_brindle_configuration} "${_brindle_map}")
  endif()
endforeach()
foreach(_brindle_property IMPORTED_IMPLIB IMPORTED_LOCATION)
  get_target_property(_brindle_file Brindle::brindle ${_brindle_property}_${_brindle_exported})
  set_property(TARGET Brindle::brindle PROPERTY ${_brindle_property} "${_brindle_file}")
endforeach()

unset(_brindle_msvc_abi)
unset(_brindle_languages)
unset(_brindle_language)
unset(_brindle_msvc_import_library)
unset(_brindle_configurations)
unset(_brindle_configuration)
unset(_brindle_exported)
unset(_brindle_map)
unset(_brindle_property)
unset(_brindle_file)
