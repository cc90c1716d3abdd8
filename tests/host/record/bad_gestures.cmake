# A gestures file that cannot be used ends `qxhost record` with status 2 and
# a message naming the file and the line, and writes no test.
set(cases
    "unknown_element.json|unknown_element.json: line 5: no element of the page matches \"#wrapping\"."
    "malformed.json|malformed.json: line 5: this is no JSON text: syntax error while parsing array"
    "unknown_gesture.json|unknown_gesture.json: line 5: there is no gesture \"hover\""
    "after_the_link.json|after_the_link.json: line 5: the page is gone (to \"terms.html\")"
    "misspelled_key.json|misspelled_key.json: line 5: a \"select\" gesture has no key \"inn\""
    "unknown_item.json|unknown_item.json: line 5: the select \"#tea\" has no item \"Kiwi\"")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 expected)
  execute_process(COMMAND ${PROGRAM} record ${FIXTURES}/${file} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT result EQUAL 2)
    message(FATAL_ERROR "${file}: exit status ${result}, expected 2:\n${out}${err}")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1 OR NOT out STREQUAL "")
    message(FATAL_ERROR "${file}: expected \"${expected}\" and no test, got:\n${out}${err}")
  endif()
endforeach()
