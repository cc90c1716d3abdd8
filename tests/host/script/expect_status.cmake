# Runs PROGRAM with ARGUMENTS and fails unless it exits with STATUS and,
# when OUTPUT is given, writes that text.
execute_process(COMMAND ${PROGRAM} ${ARGUMENTS} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT result STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${result}, expected ${STATUS}")
endif()
if(DEFINED OUTPUT)
  string(FIND "${out}${err}" "${OUTPUT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output does not say \"${OUTPUT}\"")
  endif()
endif()
