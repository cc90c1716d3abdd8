# Fails when the committed reference is not what TOOL writes from PRODUCT's
# type libraries.
file(GLOB libraries ${PRODUCT}/Extensions/*.pls ${PRODUCT}/Extensions/*.tlb)
list(SORT libraries)
execute_process(COMMAND ${TOOL} ${PRODUCT}/Quorvix.exe ${libraries} OUTPUT_FILE ${OUT} RESULT_VARIABLE result
                ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "qxtestobjects failed (${result}): ${err}")
endif()
file(READ ${OUT} written)
file(READ ${DOC} committed)
if(NOT written STREQUAL committed)
  message(FATAL_ERROR "docs/test-objects.md is out of date: copy ${OUT} over it")
endif()
