/*
 * Writes runs as nested suites, cases and failures. WriteJunitReport goes over the tests once for
 * the totals, which the root element carries as attributes, and again to write them. Failed
 * decides what is counted and WriteCase what is written, so the two must agree on what a failure
 * is.
 */
#include "host/report/junit_report.h"

#include <algorithm>

#include "host/report/html_report.h"
#include "host/report/html_runs.h"
#include "host/report/html_text.h"

namespace qx::host::report {
namespace {

// Control characters must become visible text because XML 1.0 forbids most of them even as
// character references.
std::string XmlText(const std::string &text) { return EscapeHtml(EscapeControlCharacters(text)); }

// An entry with neither file nor line gives ":0".
std::string Where(const nlohmann::ordered_json &entry) {
  return LineField(entry, "file") + ":" + std::to_string(entry.value("line", 0));
}

// Counts a test once however many errors it logged, and also when its status is 0 but an error
// entry exists.
bool Failed(const TestLog &test) {
  return test.status != 0 || std::any_of(test.entries.begin(), test.entries.end(), [](const auto &entry) {
           return LineField(entry, "kind") == "error";
         });
}

void WriteCase(std::ostream &out, const TestLog &test, const std::string &suite) {
  out << "    <testcase name=\"" << XmlText(test.test) << "\" classname=\"" << XmlText(suite) << "\">\n";
  // Collects the entries that are no errors, so that they follow the failures in one system-out
  // element.
  std::string output;
  bool failure = false;
  for (const auto &entry : test.entries) {
    const std::string line = Where(entry) + " " + LineField(entry, "kind") + " " + LineField(entry, "text");
    const std::string details = LineField(entry, "additionalText");
    if (LineField(entry, "kind") == "error") {
      failure = true;
      out << "      <failure message=\"" << XmlText(LineField(entry, "text")) << "\" type=\"error\">"
          << XmlText(line + (details.empty() ? "" : "\n" + details)) << "</failure>\n";
    } else {
      output += line + "\n";
      if (!details.empty()) output += details + "\n";
    }
  }
  // Without an error entry, a bad status still needs a failure element, or the case would show as
  // passed although Failed counted it. A test whose log stops early gets its failure here.
  if (!failure && test.status != 0)
    out << "      <failure message=\"" << TestResultText(test) << "\" type=\"status\">"
        << TestResultText(test) << "</failure>\n";
  if (!output.empty()) out << "      <system-out>" << XmlText(output) << "</system-out>\n";
  out << "    </testcase>\n";
}

}  // namespace

void WriteJunitReport(std::ostream &out, const std::vector<RunSection> &runs) {
  size_t tests = 0, failures = 0;
  for (const auto &run : runs)
    for (const auto &test : run.tests) {
      ++tests;
      failures += Failed(test) ? 1 : 0;
    }
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<testsuites name=\"qxhost\" tests=\"" << tests << "\" failures=\"" << failures << "\">\n";
  for (const auto &run : runs) {
    const std::string name = RunLabelText(run.label);
    // The same predicate as for the totals, so the suites' failures add up to the root's.
    const size_t failed = static_cast<size_t>(std::count_if(run.tests.begin(), run.tests.end(), Failed));
    out << "  <testsuite name=\"" << XmlText(name) << "\" tests=\"" << run.tests.size() << "\" failures=\""
        << failed << "\" errors=\"0\">\n";
    for (const auto &test : run.tests) WriteCase(out, test, name);
    out << "  </testsuite>\n";
  }
  out << "</testsuites>\n";
}

}  // namespace qx::host::report
