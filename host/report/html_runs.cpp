/*
 * Turns runs into headed sections and their labels and verdicts into words. WriteRunsHtml puts the
 * overall verdict first, then hands each run's tests to WriteTestsHtml and closes the section
 * after it.
 */
#include "host/report/html_runs.h"

#include "host/report/html_report.h"
#include "host/report/html_text.h"

namespace qx::host::report {

std::string RunLabelText(const RunLabel &label) {
  std::string text;
  // Skips empty parts, so separators stand only between present ones: browser "chrome" with shard
  // "1/2" and no engine gives "chrome, shard 1/2".
  auto add = [&text](const std::string &part) {
    if (part.empty()) return;
    if (!text.empty()) text += ", ";
    text += part;
  };
  add(label.browser);
  // Tested before the call, because with its suffix the part would no longer be empty.
  if (!label.engine.empty()) add(label.engine + " engine");
  if (!label.shard.empty()) add("shard " + label.shard);
  return text.empty() ? "a run" : text;
}

std::string RunVerdictText(const RunSection &run) {
  const std::string verdict = StatusText(RunStatus(run));
  if (run.end == RunEnd::kInterrupted) return "interrupted: " + verdict;
  // For a log that breaks off, this text replaces the status words.
  if (run.end == RunEnd::kMissing) return "incomplete: the log ends before the run did";
  return verdict;
}

void WriteRunsHtml(std::ostream &out, const std::vector<RunSection> &runs) {
  const int overall = RunStatus(runs);
  out << "<p class=\"verdict\">Overall: <span class=\"status-" << overall << "\">" << StatusText(overall)
      << "</span></p>\n";
  for (const auto &run : runs) {
    const int status = RunStatus(run);
    out << "<section class=\"run\"><h2>" << EscapeHtml(RunLabelText(run.label)) << " <span class=\"status-"
        << status << "\">" << EscapeHtml(RunVerdictText(run)) << "</span></h2>\n";
    WriteTestsHtml(out, run.tests);
    out << "</section>\n";
  }
}

}  // namespace qx::host::report
