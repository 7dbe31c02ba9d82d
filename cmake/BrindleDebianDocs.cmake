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

# The Debian form of a changelog section's body: its "### Added" headings as
# "[ Added ]", its bullets as items; two columns more than the Markdown, so
# that its lines of up to 78 stay within Debian's 80; no empty lines.
function(brindle_debian_changelog_body body out)
  string(REGEX REPLACE "\n  ([^ \n])" "\n    \\1" body "\n${body}")
  string(REGEX REPLACE "\n- " "\n  * " body "${body}")
  string(REGEX REPLACE "\n### ([^\n]+)" "\n  [ \\1 ]" body "${body}")
  string(REGEX REPLACE "\n([^ \n])" "\n  \\1" body "${body}")
  string(REGEX REPLACE "\n\n+" "\n" body "${body}")
  string(REGEX REPLACE "^\n+|\n+$" "" body "${body}")
  set(${out} "${body}" PARENT_SCOPE)
endfunction()

# The date of a Debian changelog entry, RFC 5322's form, for a date and time
# of day (UTC).
function(brindle_debian_date year month day time out)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  brindle_weekday(${year} ${month} ${day} weekday)
  set(${out} "${weekday}, ${day} ${month_name} ${year} ${time} +0000" PARENT_SCOPE)
endfunction()

# brindle_debian_changelog(MARKDOWN OUTPUT SOURCE_PACKAGE MAINTAINER): the
# Debian changelog, newest first, one entry per released version of MARKDOWN
# (sections "## [x.y.z] - yyyy-mm-dd"), and on top of them, in a pre-release
# build (BRINDLE_PRERELEASE set), an UNRELEASED entry for BRINDLE_VERSION
# made of the "## [Unreleased]" section, dated SOURCE_DATE_EPOCH (or now);
# OUTPUT.gz beside it, compressed as Debian wants (best compression, no
# timestamp). Sets BRINDLE_CHANGELOG_VERSION to the newest entry's version;
# the packages are made only when it is this build's.
function(brindle_debian_changelog markdown output source maintainer)
  file(READ ${markdown} rest)
  set(changelog "")
  set(newest "")
  set(previous_date "")
  set(unreleased "")
  if(rest MATCHES "\n## \\[Unreleased\\][^\n]*\n(.*)$")
    string(FIND "${CMAKE_MATCH_1}" "\n## " end)
    string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} unreleased)
    string(STRIP "${unreleased}" unreleased)
  endif()
  if(NOT BRINDLE_PRERELEASE STREQUAL "")
    brindle_debian_changelog_body("${unreleased}" body)
    if(body STREQUAL "")
      set(body "  * Nothing changed yet.")
    endif()
    # string(TIMESTAMP) takes SOURCE_DATE_EPOCH where it is set.
    string(TIMESTAMP now "%Y;%m;%d;%H:%M:%S" UTC)
    brindle_debian_date(${now} date)
    string(APPEND changelog "${source} (${BRINDLE_VERSION}) UNRELEASED; urgency=medium\n\n${body}\n\n"
      " -- ${maintainer}  ${date}\n")
    set(newest ${BRINDLE_VERSION})
  elseif(NOT unreleased STREQUAL "")
    message(WARNING "${markdown}: the section \"Unreleased\" lists changes, and this build is the release "
      "${PROJECT_VERSION}: they are in no Debian changelog entry")
  endif()

  set(heading "\n## \\[([0-9][0-9A-Za-z.+~-]*)\\] - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\n")
  set(newest_released "")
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
    brindle_debian_changelog_body("${body}" body)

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
    brindle_debian_date(${year} ${month} ${day} "23:${minute_text}:00" date)

    if(newest_released STREQUAL "")
      set(newest_released ${version})
    endif()
    if(newest STREQUAL "")
      set(newest ${version})
    else()
      string(APPEND changelog "\n")
    endif()
    string(APPEND changelog "${source} (${version}) unstable; urgency=medium\n\n${body}\n\n"
      " -- ${maintainer}  ${date}\n")
  endwhile()
  if(BRINDLE_PRERELEASE STREQUAL "" AND NOT newest STREQUAL PROJECT_VERSION)
    message(WARNING "${markdown}: the newest version is \"${newest}\", not this release's ${PROJECT_VERSION}: "
      "the Debian packages need a section \"## [${PROJECT_VERSION}] - yyyy-mm-dd\"")
  elseif(NOT BRINDLE_PRERELEASE STREQUAL "" AND NOT newest_released VERSION_LESS PROJECT_VERSION)
    message(WARNING "${markdown}: ${newest_released} is released already, and this build is its pre-release "
      "${BRINDLE_VERSION}: the version in project() is the next release's")
  endif()
  set(BRINDLE_CHANGELOG_VERSION "${newest}" PARENT_SCOPE)

  brindle_write_if_changed(${output} "${changelog}")
  find_program(BRINDLE_GZIP gzip REQUIRED)
  execute_process(COMMAND ${BRINDLE_GZIP} -9nkf ${output} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${output}")
  endif()
endfunction()
