/*
 * Writes log entries and wait progress to a stream. Text taken from an entry or a message goes
 * through the control-character escaping before it is printed, while the line breaks and cursor
 * sequences added here are written as they are. Entries go to any stream, progress only to a
 * terminal.
 */
#include "host/program/entry_printer.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "host/report/html_text.h"
#include "host/report/run_log.h"
#include "qxcom/utf8.h"

namespace qx::host::program {
namespace {

using report::LineField;

std::string TerminalText(const std::string &text) { return report::EscapeControlCharacters(text); }

void Print(std::FILE *out, const std::string &text) { std::fwrite(text.data(), 1, text.size(), out); }

// Every line of the text, indented.
void PrintIndented(std::FILE *out, const std::string &text) {
  const std::string shown = TerminalText(text);
  size_t at = 0;
  while (at < shown.size()) {
    // Without a further line break, find gives npos and min turns it into the end of the text. A
    // trailing break adds no empty line.
    const size_t end = std::min(shown.find('\n', at), shown.size());
    Print(out, "      " + shown.substr(at, end - at) + "\n");
    at = end + 1;
  }
}

// Longer text is never cut; it pushes the following columns to the right.
std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

void PrintEntry(std::FILE *out, const nlohmann::ordered_json &line) {
  // A line without a kind prints nothing.
  if (!line.contains("kind")) return;
  const std::string file = LineField(line, "file");
  const std::string where =
      file.empty() ? std::string("-") : file + ":" + std::to_string(line.value("line", 0));
  Print(out, Padded(TerminalText(where), 24) + " " + Padded(TerminalText(LineField(line, "kind")), 7) + " " +
                 TerminalText(LineField(line, "text")) + "\n");
  PrintIndented(out, LineField(line, "additionalText"));
  if (const std::string object = LineField(line, "testedObject"); !object.empty())
    Print(out, "      tested object: " + TerminalText(object) + "\n");
}

void ShowProgress(std::FILE *out, const Indication &indication) {
  // Keeps the cursor sequences out of redirected output.
  if (!isatty(fileno(out))) return;
  if (indication.ended) {
    // Returns to the line's start and erases to its end, leaving the row free for the next entry.
    std::fprintf(out, "\r\033[K");
    return;
  }
  // The latest position counts; before the first one arrives, the minimum is shown.
  const LONG position = indication.positions.empty() ? indication.minimum : indication.positions.back();
  std::fprintf(out, "\r\033[K  %s %ld / %ld ms", TerminalText(qx::com::ToUtf8(indication.message)).c_str(),
               static_cast<long>(position), static_cast<long>(indication.maximum));
}

}  // namespace qx::host::program
