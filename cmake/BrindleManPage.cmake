# Makes the viewer's manual page from its own --help, so that the page says
# what the program says and nothing is written twice:
#   cmake -DVIEWER=path/to/brindle -DVERSION=x.y.z -DSUMMARY=text
#         -DOUTPUT=path/brindle.1 -P BrindleManPage.cmake
# (VIEWER a list where the viewer runs under an emulator: the emulator's
# command, then the viewer.)
# The help's first paragraph (the usage lines) becomes the synopsis, the rest
# the description, both as they stand (the description from the left margin,
# since the help's lines fill 80 columns); OUTPUT.gz beside OUTPUT is what gets
# installed, compressed as Debian wants (best compression, no timestamp).
foreach(variable VIEWER VERSION SUMMARY OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "BrindleManPage.cmake needs -D${variable}=...")
  endif()
endforeach()

execute_process(COMMAND ${VIEWER} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${VIEWER} --help failed (${status})")
endif()

# Text that roff shows as it stands: backslashes escaped, hyphens as the
# minus signs that options begin with, no line read as a request.
function(brindle_roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(FIND "${help}" "\n\n" end)
string(SUBSTRING "${help}" 0 ${end} synopsis)
math(EXPR rest "${end} + 2")
string(SUBSTRING "${help}" ${rest} -1 description)
string(REGEX REPLACE "^usage: " "" synopsis "${synopsis}")
string(REGEX REPLACE "\n +" "\n" synopsis "${synopsis}")
string(REGEX REPLACE "\n+$" "" description "${description}")
brindle_roff_text("${synopsis}" synopsis)
brindle_roff_text("${description}" description)
brindle_roff_text("${SUMMARY}" SUMMARY)

file(WRITE ${OUTPUT}.new ".TH BRINDLE 1 \"\" \"brindle ${VERSION}\" \"User Commands\"
.SH NAME
brindle \\- ${SUMMARY}
.SH SYNOPSIS
.nf
${synopsis}
.fi
.SH DESCRIPTION
.in 0
.nf
${description}
.fi
")
file(RENAME ${OUTPUT}.new ${OUTPUT})

find_program(BRINDLE_GZIP gzip REQUIRED)
execute_process(COMMAND ${BRINDLE_GZIP} -9nkf ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${OUTPUT}")
endif()
