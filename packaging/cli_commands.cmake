# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the COMMANDS section that help2man adds to kolmar-cli(1): every
# command's own --help, so that the manual page follows the program.
#   cmake -DCLI=path/to/kolmar-cli -DOUT=commands.h2m -P cli_commands.cmake
execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CLI} --help failed")
endif()
string(FIND "${help}" "Subcommands:" at)
string(SUBSTRING "${help}" ${at} -1 list)
string(REGEX MATCHALL "\n  [a-z][a-z0-9-]*" names "${list}")

set(text "[COMMANDS]\n")
foreach(name ${names})
  string(STRIP "${name}" name)
  execute_process(COMMAND ${CLI} ${name} --help OUTPUT_VARIABLE command_help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLI} ${name} --help failed")
  endif()
  string(REPLACE "${CLI}" "kolmar-cli" command_help "${command_help}")
  string(REPLACE "\\" "\\e" command_help "${command_help}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" command_help "${command_help}")
  string(STRIP "${command_help}" command_help)
  string(APPEND text ".SS \"kolmar-cli ${name}\"\n.nf\n${command_help}\n.fi\n")
endforeach()
file(WRITE ${OUT} "${text}")
