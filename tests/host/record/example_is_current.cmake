# The committed test of the shop's gestures is what `qxhost record` writes
# of them now: recorded from a copy laid out as the examples are, so that
# the page's path reads the same. ENGINE, when given, is the engine that
# shows the page.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/recording)
file(COPY ${EXAMPLES}/shop.html DESTINATION ${WORK})
file(COPY ${EXAMPLES}/recording/shop_gestures.json DESTINATION ${WORK}/recording)
set(engine)
if(ENGINE)
  set(engine --engine ${ENGINE})
endif()
execute_process(COMMAND ${PROGRAM} record ${WORK}/recording/shop_gestures.json
                        --out ${WORK}/recording/shop_recorded.js ${engine}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exit status ${result}:\n${out}${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/recording/shop_recorded.js
                        ${EXAMPLES}/recording/shop_recorded.js
                RESULT_VARIABLE differs)
if(differs)
  file(READ ${WORK}/recording/shop_recorded.js written)
  message(FATAL_ERROR "examples/recording/shop_recorded.js is not what qxhost record writes now:\n${written}")
endif()
