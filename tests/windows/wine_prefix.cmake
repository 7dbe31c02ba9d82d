# Sets up Wine's prefix (WINEPREFIX, or Wine's default) before the first
# test uses it, and fails unless the prefix can run the build's programs: a
# win32 prefix runs only 32-bit ones, a win64 prefix both. The helper
# processes Wine starts stay after wineboot ends, so they get no pipe of the
# test run to hold open: every standard stream goes to or comes from the
# null device.
#   cmake -DWINEBOOT=<wineboot> -DWINE_ARCH=<win32|win64> -P wine_prefix.cmake
execute_process(COMMAND ${WINEBOOT} -i
  INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wineboot -i failed (${status})")
endif()

if(WINE_ARCH STREQUAL "win64")
  set(prefix "$ENV{WINEPREFIX}")
  if(prefix STREQUAL "")
    set(prefix "$ENV{HOME}/.wine")
  endif()
  # Only a win64 prefix has a folder for the 32-bit system DLLs beside the
  # 64-bit ones.
  if(NOT IS_DIRECTORY "${prefix}/drive_c/windows/syswow64")
    message(FATAL_ERROR "the Wine prefix ${prefix} is a 32-bit one, which cannot run 64-bit programs: "
                        "use another WINEPREFIX (with WINEARCH=win64, or unset)")
  endif()
endif()
