# The dialogs example types a password into the login dialog of the
# browser: the run passes, and neither its output nor its log nor its report
# holds the password anywhere.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PROGRAM} run ${EXAMPLES}/dialogs.js --browser ${BROWSER} --log ${WORK}/dialogs.jsonl
                        --report ${WORK}/dialogs.html
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT out MATCHES "Signed in as tea.lover.")
  message(FATAL_ERROR "exit status ${result}:\n${out}${err}")
endif()
file(WRITE ${WORK}/output.txt "${out}${err}")
file(GLOB_RECURSE written ${WORK}/*)
list(LENGTH written count)
if(count LESS 3)
  message(FATAL_ERROR "expected the output, the log and the report, found ${written}")
endif()
foreach(path IN LISTS written)
  file(READ ${path} content)
  string(FIND "${content}" "Oolong-7431" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${path} holds the password")
  endif()
endforeach()
