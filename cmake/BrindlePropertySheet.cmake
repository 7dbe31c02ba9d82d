# brindle_other_platform(platform out_var): the platform of the other zip
# (win64 beside win32, win32 beside win64).
function(brindle_other_platform platform out_var)
  if(platform STREQUAL "win32")
    set(${out_var} win64 PARENT_SCOPE)
  else()
    set(${out_var} win32 PARENT_SCOPE)
  endif()
endfunction()

# brindle_msbuild_platform(platform out_var): a zip's platform as MSBuild
# names it (Win32 for win32, x64 for win64).
function(brindle_msbuild_platform platform out_var)
  if(platform STREQUAL "win32")
    set(${out_var} Win32 PARENT_SCOPE)
  else()
    set(${out_var} x64 PARENT_SCOPE)
  endif()
endfunction()

# brindle_property_sheet(output platform): brindle.props, the Visual Studio
# property sheet, for the zip of a platform (win32 or win64): its own names
# and those of the other platform's zip, whose sheet it imports when that
# zip is unpacked beside it. The Windows package takes the sheet of its own
# platform; the tests take the other one too, for a stand-in of that zip.
function(brindle_property_sheet output platform)
  brindle_other_platform(${platform} other_platform)
  brindle_msbuild_platform(${platform} BRINDLE_MSBUILD_PLATFORM)
  brindle_msbuild_platform(${other_platform} BRINDLE_OTHER_MSBUILD_PLATFORM)
  set(BRINDLE_PACKAGE_FOLDER brindle-${BRINDLE_VERSION}-${platform})
  set(BRINDLE_OTHER_PACKAGE_FOLDER brindle-${BRINDLE_VERSION}-${other_platform})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/brindle.props.in ${output} @ONLY NEWLINE_STYLE CRLF)
endfunction()
