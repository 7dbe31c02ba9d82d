# Sets up Wine's prefix (WINEPREFIX, or Wine's default) before the first
# test uses it. The helper processes Wine starts stay after wineboot ends,
# so they get no pipe of the test run to hold open: every standard stream
# goes to or comes from the null device.
#   cmake -DWINEBOOT=<wineboot> -P wine_prefix.cmake
execute_process(COMMAND ${WINEBOOT} -i
  INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wineboot -i failed (${status})")
endif()
