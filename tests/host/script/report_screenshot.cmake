# Writes the failing example's report and has headless Chromium take a
# screenshot of it, under `unshare --net` and without background traffic.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PROGRAM} run ${TEST} --report ${WORK}/report.html RESULT_VARIABLE result)
if(NOT result STREQUAL "1")
  message(FATAL_ERROR "the failing example exited with ${result}, not 1")
endif()
file(READ ${WORK}/report.html report)
if(NOT report MATCHES "class=\"error\"" OR NOT report MATCHES "<img alt=\"the screen at this error\" src=\"data:image/png;base64,iVBOR")
  message(FATAL_ERROR "the report shows no error entry with its picture")
endif()
execute_process(COMMAND unshare --net ${CHROMIUM} --disable-background-networking --disable-component-update
                        --no-first-run --no-sandbox --disable-gpu --window-size=1200,1400
                        --screenshot=${WORK}/report.png file://${WORK}/report.html
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET TIMEOUT 120)
file(SIZE ${WORK}/report.png size)
file(READ ${WORK}/report.png signature LIMIT 8 HEX)
if(NOT result STREQUAL "0" OR NOT signature STREQUAL "89504e470d0a1a0a" OR size LESS 20000)
  message(FATAL_ERROR "no screenshot of the report (${result}, ${size} bytes)")
endif()
message("screenshot: ${WORK}/report.png")
