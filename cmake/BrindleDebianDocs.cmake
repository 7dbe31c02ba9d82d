# The two files every Debian package carries in /usr/share/doc/<package>/,
# made from the repository's own: copyright (machine-readable form) from
# LICENSE, and the Debian changelog from CHANGELOG.md.

# Writes the file only when its content changes, so that what depends on it
# is not made again for nothing.
function(brindle_write_if_changed file content)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${file} "${content}")
endfunction()

# brindle_debian_copyright(LICENSE_FILE OUTPUT CONTACT): the copyright file,
# the licence text as its License paragraph.
function(brindle_debian_copyright license_file output contact)
  file(READ ${license_file} license)
  if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
    message(FATAL_ERROR "${license_file}: no \"Copyright (c) ...\" line followed by the licence text")
  endif()
  set(holders "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" text)
  # Continuation lines start with a space; an empty line is " .".
  string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  brindle_write_if_changed(${output}
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${contact}

Files: *
Copyright: ${holders}
License: MIT
 ${text}
")
endfunction()

# The weekday of a date as RFC 5322 writes it (Sakamoto's method).
function(brindle_weekday year month day out)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# brindle_debian_changelog(MARKDOWN OUTPUT SOURCE_PACKAGE MAINTAINER): the
# Debian changelog, one entry per released version of MARKDOWN (sections
# "## [x.y.z] - yyyy-mm-dd"; "Unreleased" is left out), newest first, with
# its "### Added" headings as items and their bullets below them; OUTPUT.gz
# beside it, compressed as Debian wants (best compression, no timestamp).
# Sets BRINDLE_CHANGELOG_VERSION to the newest version; the packages are
# made only when it is this project's.
function(brindle_debian_changelog markdown output source maintainer)
  file(READ ${markdown} rest)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(changelog "")
  set(newest "")
  set(previous_date "")
  set(heading "\n## \\[([0-9][0-9A-Za-z.+~-]*)\\] - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\n")
  while(rest MATCHES "${heading}(.*)$")
    set(version ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_2})
    set(month ${CMAKE_MATCH_3})
    set(day ${CMAKE_MATCH_4})
    set(rest "\n${CMAKE_MATCH_5}")
    string(FIND "${rest}" "\n## " end)
    string(SUBSTRING "${rest}" 0 ${end} body)
    if(end GREATER -1)
      string(SUBSTRING "${rest}" ${end} -1 rest)
    else()
      set(rest "")
    endif()

    # Continued lines, bullets, headings, anything else; no empty lines.
    string(REGEX REPLACE "\n  ([^ \n])" "\n      \\1" body "${body}")
    string(REGEX REPLACE "\n- " "\n    - " body "${body}")
    string(REGEX REPLACE "\n### ([^\n]+)" "\n  * \\1" body "${body}")
    string(REGEX REPLACE "\n([^ \n])" "\n    \\1" body "${body}")
    string(REGEX REPLACE "\n\n+" "\n" body "${body}")
    string(REGEX REPLACE "^\n+|\n+$" "" body "${body}")

    # Debian wants each entry strictly newer than the next; versions of one
    # day get times a minute apart, the newest latest.
    if("${year}-${month}-${day}" STREQUAL previous_date)
      math(EXPR minute "${minute} - 1")
    else()
      set(minute 59)
    endif()
    set(previous_date "${year}-${month}-${day}")
    set(minute_text ${minute})
    if(minute LESS 10)
      set(minute_text "0${minute}")
    endif()

    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    brindle_weekday(${year} ${month} ${day} weekday)
    if(newest STREQUAL "")
      set(newest ${version})
    else()
      string(APPEND changelog "\n")
    endif()
    string(APPEND changelog "${source} (${version}) unstable; urgency=medium\n\n${body}\n\n"
      " -- ${maintainer}  ${weekday}, ${day} ${month_name} ${year} 23:${minute_text}:00 +0000\n")
  endwhile()
  if(NOT newest STREQUAL PROJECT_VERSION)
    message(WARNING "${markdown}: the newest version is \"${newest}\", not this project's ${PROJECT_VERSION}: "
      "the Debian packages need a section \"## [${PROJECT_VERSION}] - yyyy-mm-dd\"")
  endif()
  set(BRINDLE_CHANGELOG_VERSION "${newest}" PARENT_SCOPE)

  brindle_write_if_changed(${output} "${changelog}")
  find_program(BRINDLE_GZIP gzip REQUIRED)
  execute_process(COMMAND ${BRINDLE_GZIP} -9nkf ${output} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${output}")
  endif()
endfunction()
