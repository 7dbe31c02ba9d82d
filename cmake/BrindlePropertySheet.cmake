# brindle_property_sheet(output platform): brindle.props, the Visual Studio
# property sheet, for the zip of a platform (win32 or win64): its own names
# and those of the other platform's zip, whose sheet it imports when that
# zip is unpacked beside it. The Windows package takes the sheet of its own
# platform; the tests take the other one too, for a stand-in of that zip.
function(brindle_property_sheet output platform)
  set(BRINDLE_PACKAGE_FOLDER brindle-${BRINDLE_VERSION}-${platform})
  if(platform STREQUAL "win32")
    set(BRINDLE_MSBUILD_PLATFORM Win32)
    set(BRINDLE_OTHER_MSBUILD_PLATFORM x64)
    set(BRINDLE_OTHER_PACKAGE_FOLDER brindle-${BRINDLE_VERSION}-win64)
  else()
    set(BRINDLE_MSBUILD_PLATFORM x64)
    set(BRINDLE_OTHER_MSBUILD_PLATFORM Win32)
    set(BRINDLE_OTHER_PACKAGE_FOLDER brindle-${BRINDLE_VERSION}-win32)
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/brindle.props.in ${output} @ONLY NEWLINE_STYLE CRLF)
endfunction()
