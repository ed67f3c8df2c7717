# Runs suriettive-count once and compares its standard output, standard error and exit code.
# -DPROGRAM=path -DARGUMENT_COUNT=n -DARGUMENT_0=... -DARGUMENT_<n-1>=...
# -DEMULATOR="qemu-aarch64 -L ..." starts a cross-built program through its emulator.
# -DEXPECTED_OUTPUT=... or -DEXPECTED_OUTPUT_MATCHES=regex, -DEXPECTED_ERROR=... -DEXPECTED_EXIT=...
# -DOUTPUT_FILE=path sends standard output there instead (/dev/full for a write error).
# -DOUTPUT_CLOSED=ON starts the program with standard output closed, as `>&-` does.
# Texts are given without their final newline; an empty expected text means no output at all.
# Each argument goes in as a bracket argument, so that an empty one or one holding a semicolon
# stays one argument.
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
set(arguments "")
if(OUTPUT_CLOSED)
  string(APPEND arguments " sh -c [==[exec \"$@\" >&-]==] sh")
endif()
foreach(word IN LISTS emulator)
  string(APPEND arguments " [==[${word}]==]")
endforeach()
string(APPEND arguments " [==[${PROGRAM}]==]")
set(shown_arguments "")
if(ARGUMENT_COUNT GREATER 0)
  math(EXPR last "${ARGUMENT_COUNT} - 1")
  foreach(index RANGE ${last})
    string(APPEND arguments " [==[${ARGUMENT_${index}}]==]")
    string(APPEND shown_arguments " '${ARGUMENT_${index}}'")
  endforeach()
endif()
if(OUTPUT_FILE)
  set(output_capture "OUTPUT_FILE [==[${OUTPUT_FILE}]==]")
else()
  set(output_capture "OUTPUT_VARIABLE output")
endif()
set(output "")
cmake_language(EVAL CODE "execute_process(COMMAND${arguments}
                          ${output_capture} ERROR_VARIABLE error RESULT_VARIABLE exit)")

# A Windows program ends its lines with CR LF, as every console program there does.
if(PROGRAM MATCHES "\\.exe$")
  string(REPLACE "\r\n" "\n" output "${output}")
  string(REPLACE "\r\n" "\n" error "${error}")
endif()

# Every mismatch is named, and the whole run shown with it: a program that printed nothing at all
# is told apart from one that printed the wrong text.
set(mismatches "")
foreach(stream output error)
  string(TOUPPER "EXPECTED_${stream}" expected_name)
  if(DEFINED ${expected_name}_MATCHES)
    if(NOT "${${stream}}" MATCHES "${${expected_name}_MATCHES}")
      string(APPEND mismatches "  ${stream} does not match [${${expected_name}_MATCHES}]\n")
    endif()
    continue()
  endif()
  set(expected "${${expected_name}}")
  if(NOT expected STREQUAL "")
    string(APPEND expected "\n")
  endif()
  if(NOT "${${stream}}" STREQUAL "${expected}")
    string(REPLACE "\n" "\\n" expected_shown "${expected}")
    string(APPEND mismatches "  ${stream} expected [${expected_shown}]\n")
  endif()
endforeach()
if(NOT exit STREQUAL "${EXPECTED_EXIT}")
  string(APPEND mismatches "  exit code expected ${EXPECTED_EXIT}\n")
endif()
if(NOT mismatches STREQUAL "")
  string(REPLACE "\n" "\\n" output_shown "${output}")
  string(REPLACE "\n" "\\n" error_shown "${error}")
  message(FATAL_ERROR "suriettive-count${shown_arguments}:\n${mismatches}"
                      "ran with exit code ${exit}, output [${output_shown}], error [${error_shown}]")
endif()
