// The report of a run as one self-contained HTML file: a section per run
// (see html_runs.h), each with a summary of its tests, then each test's
// entries in order with their time, kind (marked by colour and word), text,
// additional text (as text, or as HTML when its format says so, reduced to
// plain formatting tags), the tested object, the file and line of the call,
// and at each error the failed step and its picture, laid out to fit a
// screen 1280 pixels wide (report_layout.h). The page runs no script (its
// content security policy forbids any).
#pragma once
#include <ostream>
#include <vector>

#include "host/report/run_log.h"

namespace qx::host::report {

void WriteHtmlReport(std::ostream &out, const std::vector<RunSection> &runs);
// The tests of one run: their summary, then each test's entries.
void WriteTestsHtml(std::ostream &out, const std::vector<TestLog> &tests);
const char *StatusText(int status);
const char *TestResultText(const TestLog &test);

}  // namespace qx::host::report
