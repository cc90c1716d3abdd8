/*
 * Writes the report page and the tables inside it. Control leaves this code and comes back:
 * WriteHtmlReport writes the head and calls WriteRunsHtml, which calls WriteTestsHtml for each
 * run, which in turn calls WriteEntry for each entry. They append to one stream in page order, so
 * a tag opened before a nested call is closed after it. Names and texts from the log are escaped
 * or reduced on the way out, while status words are fixed strings and go out as they are.
 */
#include "host/report/html_report.h"

#include "host/report/html_runs.h"
#include "host/report/entry_field.h"
#include "host/report/html_text.h"
#include "host/report/report_layout.h"

namespace qx::host::report {
namespace {

// Class names come from data: an entry's kind becomes the class of its row, and status N becomes
// status-N. A rule for another kind needs that kind's exact name.
constexpr const char *kStyle = R"(body{font-family:sans-serif;margin:1.5em;color:#222}
h1{font-size:1.4em}h2{font-size:1.15em;margin-top:1.6em}
table{border-collapse:collapse;width:100%}td,th{border-bottom:1px solid #ddd;padding:.35em .5em;vertical-align:top;text-align:left}
.kind{font-weight:bold;white-space:nowrap}.error .kind{color:#b00020}.warning .kind{color:#a05a00}
.message .kind{color:#1a5fb4}.action .kind{color:#2e7d32}tr.error{background:#fdecee}
.details{white-space:pre-wrap;color:#444;margin-top:.3em}.object,.where,.time{font-family:monospace;font-size:.9em}
.status-0{color:#2e7d32}.status-1,.status-2{color:#b00020;font-weight:bold}img{max-width:100%;border:1px solid #999;margin-top:.4em}
)";

}  // namespace

const char *StatusText(int status) {
  return status == 0 ? "passed" : status == 1 ? "an error was logged" : "stopped at a script error";
}

// The status is consulted only for a test that ended; otherwise the missing result is reported
// instead.
const char *TestResultText(const TestLog &test) {
  return test.ended ? StatusText(test.status) : "did not end: its log stops before its result";
}

namespace {

// The five cells follow the order of the columns that WriteEntryColumns declares; change both
// together.
void WriteEntry(std::ostream &out, const nlohmann::ordered_json &entry) {
  const std::string kind = EntryText(entry, "kind");
  out << "<tr class=\"" << EscapeHtml(kind) << "\"><td class=\"time\">" << entry.value("time", 0)
      << " ms</td>"
      << "<td class=\"kind\">" << EscapeHtml(kind) << "</td><td>" << EscapeHtml(EntryText(entry, "text"));
  const std::string details = EntryText(entry, "additionalText");
  if (!details.empty()) {
    // ReduceHtml closes what it opens, so an element left open in the details cannot swallow the
    // cells after it.
    if (EntryText(entry, "format") == "html")
      out << "<div class=\"details html\">" << ReduceHtml(details) << "</div>";
    else
      out << "<div class=\"details\">" << EscapeHtml(details) << "</div>";
  }
  // Written before the third cell closes, so the picture sits under the entry's text.
  WriteEntryPicture(out, entry);
  const std::string file = EntryText(entry, "file");
  out << "</td><td class=\"object\">" << EscapeHtml(EntryText(entry, "testedObject"))
      << "</td><td class=\"where\">";
  if (!file.empty()) out << EscapeHtml(file) << ":" << entry.value("line", 0);
  out << "</td></tr>\n";
}

}  // namespace

void WriteTestsHtml(std::ostream &out, const std::vector<TestLog> &tests) {
  out << "<table class=\"summary\"><tr><th>test</th><th>result</th><th>entries</th></tr>\n";
  for (const auto &test : tests)
    out << "<tr><td>" << EscapeHtml(test.test) << "</td><td class=\"status-" << test.status << "\">"
        << TestResultText(test) << "</td><td>" << test.entries.size() << "</td></tr>\n";
  out << "</table>\n";
  for (const auto &test : tests) {
    out << "<h2>" << EscapeHtml(test.test) << " <span class=\"status-" << test.status << "\">"
        << TestResultText(test) << "</span></h2>\n"
        << "<table class=\"entries\">";
    // HTML wants the column group ahead of the table's first row.
    WriteEntryColumns(out);
    out << "<tr><th>time</th><th>kind</th><th>entry</th><th>tested object</th><th>call</th></tr>\n";
    for (const auto &entry : test.entries) WriteEntry(out, entry);
    out << "</table>\n";
  }
}

void WriteHtmlReport(std::ostream &out, const std::vector<RunSection> &runs) {
  // The policy admits only inline styles and data: images; a linked font, style sheet or picture
  // would be blocked.
  out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      << "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src data:; "
         "style-src 'unsafe-inline'\">"
      << "<title>Test report</title><style>" << kStyle << LayoutStyle() << "</style></head><body>\n<h1>Test report</h1>\n";
  WriteRunsHtml(out, runs);
  out << "</body></html>\n";
}

}  // namespace qx::host::report
