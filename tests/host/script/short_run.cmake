# A short run in simulated Chrome (a click on a button, a check, a text
# typed): the log written from the host's log holds one action entry for
# each, with its text and the "Tested object:" lines naming the element's
# node, in that order, and nothing else; so does a selection in a select.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PROGRAM} run ${FIXTURES}/short_run.js --browser chrome --log ${WORK}/short.jsonl
                WORKING_DIRECTORY ${FIXTURES} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exit status ${result}:\n${out}${err}")
endif()
file(STRINGS ${WORK}/short.jsonl lines)
# Without the lines that start and end the run.
list(FILTER lines EXCLUDE REGEX "^{\"(run|end)\":")
set(node "host.Browser(\"chrome.exe 4096\").BrowserWindow(0).Page(0).Element(0).Element(5)")
set(expected
    "The button was clicked with the left mouse button.|Tested object:\r\n${node}.Element(\"actions\").Element(\"add\")"
    "The check box was clicked with the left mouse button.|The control state has been changed to 'checked'.\r\n\r\nTested object:\r\n${node}.Element(\"options\").Element(\"gift\")"
    "The text '7' was entered in the text editor.|Tested object:\r\n${node}.Element(\"product\").Element(\"quantity\")")
list(LENGTH lines count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "expected three entries and the end, got:\n${lines}")
endif()
set(index 0)
foreach(want IN LISTS expected)
  list(GET lines ${index} line)
  string(JSON kind GET "${line}" kind)
  string(JSON text GET "${line}" text)
  string(JSON additional GET "${line}" additionalText)
  if(NOT kind STREQUAL "action" OR NOT "${text}|${additional}" STREQUAL "${want}")
    message(FATAL_ERROR "entry ${index}: ${kind} ${text}|${additional}\nexpected action ${want}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()

# A selection's entry: the item's caption and the tested object.
execute_process(COMMAND ${PROGRAM} run ${FIXTURES}/select_banana.js --browser chrome --log ${WORK}/select.jsonl
                WORKING_DIRECTORY ${FIXTURES} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(STRINGS ${WORK}/select.jsonl lines)
list(FILTER lines EXCLUDE REGEX "^{\"(run|end)\":")
list(GET lines 0 line)
string(JSON text GET "${line}" text)
string(JSON additional GET "${line}" additionalText)
if(NOT result EQUAL 0 OR NOT text STREQUAL "The combo box item 'Banana' was selected."
   OR NOT additional STREQUAL "Tested object:\r\n${node}.Element(\"choices\").Element(\"tea\")")
  message(FATAL_ERROR "exit status ${result}, entry ${text}|${additional}\n${out}${err}")
endif()
