# Writes a manual page from its template and the text a program prints for
# --help, so that the page lists every option the program knows, in the
# program's own words. Run as a script:
#
#   cmake -DTEMPLATE=page.1 -DOUTPUT=page.1 -DPROGRAM=prog
#         "-DRUNS=--help|help all" "-DTITLES=OPTIONS|COMMANDS" -P ManPageFromHelp.cmake
#
# Each run of PROGRAM (its arguments separated by blanks) becomes a section
# with its title, the text shown as it is printed. The sections take the
# place of the template's line ".\" The text of --help goes here."
string(REPLACE "|" ";" runs "${RUNS}")
string(REPLACE "|" ";" titles "${TITLES}")
set(sections "")
foreach(run title IN ZIP_LISTS runs titles)
  separate_arguments(arguments UNIX_COMMAND "${run}")
  execute_process(COMMAND ${PROGRAM} ${arguments} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${run} ended with status ${status}")
  endif()
  # roff: a backslash is written \e, a hyphen \- (the options' minus
  # signs), and a line must not begin with a control character.
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(APPEND sections ".SH ${title}\n.nf\n${text}.fi\n")
endforeach()
file(READ "${TEMPLATE}" page)
string(REPLACE ".\\\" The text of --help goes here.\n" "${sections}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
