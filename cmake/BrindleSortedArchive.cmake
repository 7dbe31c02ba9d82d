# Run by cpack once it has made the Linux archive (CPACK_POST_BUILD_SCRIPTS):
# makes each .tar.gz anew with GNU tar, so that the same files give the same
# bytes wherever and by whomever they are packed: members sorted by name,
# owned by root, modes u+rw,go+rX,go-w (none taken from the umask), no date
# in gzip's header. The files' dates stay CPack's, which are
# SOURCE_DATE_EPOCH where it is set; then no date is later, not even the top
# folder's, which CPack leaves out.
find_program(BRINDLE_TAR tar REQUIRED)
find_program(BRINDLE_GZIP gzip REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.tar\\.gz$")
    continue()
  endif()
  set(scratch ${package}.unpacked)
  file(REMOVE_RECURSE ${scratch})
  file(MAKE_DIRECTORY ${scratch})
  execute_process(COMMAND ${BRINDLE_TAR} -xpzf ${package} -C ${scratch} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tar could not unpack ${package}")
  endif()
  set(dates "")
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(dates --mtime=@$ENV{SOURCE_DATE_EPOCH} --clamp-mtime)
  endif()
  file(GLOB tops RELATIVE ${scratch} ${scratch}/*)
  list(SORT tops)
  execute_process(
    COMMAND ${BRINDLE_TAR} --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
            --mode=u+rw,go+rX,go-w ${dates} -cf - -- ${tops}
    COMMAND ${BRINDLE_GZIP} -9n
    WORKING_DIRECTORY ${scratch}
    OUTPUT_FILE ${package}.sorted
    RESULTS_VARIABLE statuses)
  if(NOT statuses STREQUAL "0;0")
    message(FATAL_ERROR "tar and gzip could not pack ${package} again (${statuses})")
  endif()
  file(RENAME ${package}.sorted ${package})
  file(REMOVE_RECURSE ${scratch})
endforeach()
