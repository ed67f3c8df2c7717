# Runs suriettive-count once and compares its standard output, standard error and exit code.
# -DPROGRAM=path [-DEMULATOR="qemu-aarch64 -L ..."] -DARGUMENT_COUNT=0|1|2 -DN_TEXT=... -DM_TEXT=...
# -DEXPECTED_OUTPUT=... -DEXPECTED_ERROR=... -DEXPECTED_EXIT=...
# Texts are given without their final newline; an empty expected text means no output at all.
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
if(ARGUMENT_COUNT EQUAL 0)
  execute_process(COMMAND ${emulator} "${PROGRAM}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE exit)
elseif(ARGUMENT_COUNT EQUAL 1)
  execute_process(COMMAND ${emulator} "${PROGRAM}" "${N_TEXT}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE exit)
else()
  execute_process(COMMAND ${emulator} "${PROGRAM}" "${N_TEXT}" "${M_TEXT}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE exit)
endif()

foreach(stream output error)
  string(TOUPPER "EXPECTED_${stream}" expected_name)
  set(expected "${${expected_name}}")
  if(NOT expected STREQUAL "")
    string(APPEND expected "\n")
  endif()
  if(NOT "${${stream}}" STREQUAL "${expected}")
    string(REPLACE "\n" "\\n" actual_shown "${${stream}}")
    string(REPLACE "\n" "\\n" expected_shown "${expected}")
    message(FATAL_ERROR "'${N_TEXT}' '${M_TEXT}': ${stream} was [${actual_shown}], "
                        "expected [${expected_shown}]")
  endif()
endforeach()
if(NOT exit STREQUAL "${EXPECTED_EXIT}")
  message(FATAL_ERROR "'${N_TEXT}' '${M_TEXT}': exit code ${exit}, expected ${EXPECTED_EXIT}")
endif()
