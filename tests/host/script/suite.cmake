# The suite checks of `qxhost run` over the examples that pass and fail on
# this build; every step names what went wrong.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(tests ${EXAMPLES}/page_checks.js ${EXAMPLES}/failing_page.js)

function(run status)
  execute_process(COMMAND ${PROGRAM} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result STREQUAL "${status}")
    message(FATAL_ERROR "qxhost ${ARGN}: exit status ${result}, expected ${status}\n${out}${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_same first second what)
  file(READ ${first} a)
  file(READ ${second} b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "${what}: ${first} and ${second} differ")
  endif()
endfunction()

run(1 run ${tests} --jobs 1 --log ${WORK}/one.jsonl --report ${WORK}/one.html)
run(1 run ${tests} --jobs 4 --log ${WORK}/four.jsonl --report ${WORK}/four.html)
expect_same(${WORK}/one.jsonl ${WORK}/four.jsonl "--jobs 4 against --jobs 1")

# The lines of the tests in a log, in name order, without those that start
# and end its runs.
function(test_lines log variable)
  file(STRINGS ${log} lines)
  list(FILTER lines EXCLUDE REGEX "^{\"(run|end)\":")
  list(SORT lines)
  set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

run(1 run ${tests} --shard 1/2 --log ${WORK}/shard1.jsonl)
run(0 run ${tests} --shard 2/2 --log ${WORK}/shard2.jsonl)
run(1 report ${WORK}/shard2.jsonl ${WORK}/shard1.jsonl --report ${WORK}/merged.html --log ${WORK}/merged.jsonl)
test_lines(${WORK}/one.jsonl whole)
test_lines(${WORK}/merged.jsonl merged)
if(NOT whole STREQUAL merged)
  message(FATAL_ERROR "two shards merged hold other test lines than one run")
endif()
file(READ ${WORK}/merged.html html)
foreach(shard 1/2 2/2)
  string(FIND "${html}" "<h2>chrome, builtin engine, shard ${shard} " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the merged report has no section for shard ${shard}")
  endif()
endforeach()

file(READ ${WORK}/one.jsonl log)
if(NOT log MATCHES "\"kind\":\"error\"[^\n]*\"file\":\"[^\"]*failing_page.js\",\"line\":8[^\n]*\"picture\":\"iVBOR")
  message(FATAL_ERROR "the failing example's error entry has no file, line or picture:\n${log}")
endif()

run(2 run ${FIXTURES}/never_ends.js --time-limit 1 --log ${WORK}/stopped.jsonl)
if(NOT output MATCHES "did not end within the run's limit of 1 s")
  message(FATAL_ERROR "a script that never ends was not stopped with a message:\n${output}")
endif()

run(2 run ${EXAMPLES}/page_checks.js --jobs 0)
