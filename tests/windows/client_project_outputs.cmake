# Included by the client projects on the package (msvc_project/,
# mingw_project/): brindle_client_outputs(target) copies what the program
# needs beside it the usual way, the DLLs it links as CMake knows them and
# the package's colour list, and writes per configuration the import
# library and the DLL find_package gave, for check_client_project.cmake.
function(brindle_client_outputs target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_RUNTIME_DLLS:${target}> ${BRINDLE_COLORS_FILE}
            $<TARGET_FILE_DIR:${target}>
    COMMAND_EXPAND_LISTS)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/import-library-$<CONFIG>.txt
    CONTENT "$<TARGET_LINKER_FILE:Brindle::brindle>")
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/runtime-dlls-$<CONFIG>.txt
    CONTENT "$<TARGET_FILE:Brindle::brindle>\n$<TARGET_RUNTIME_DLLS:${target}>")
endfunction()
