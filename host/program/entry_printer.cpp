/*
 * Prints a test's log entries and its wait progress to a stream, both read from the data handed
 * in, with no state kept between calls.
 */
#include "host/program/entry_printer.h"

#include <unistd.h>

#include <string>

#include "qxcom/utf8.h"

namespace qx::host::program {
namespace {

// A missing key and a value that is not a string both give an empty text instead of an exception.
std::string Text(const nlohmann::ordered_json &line, const char *key) {
  const auto found = line.find(key);
  return found != line.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Every line of the text, indented; carriage returns dropped.
void PrintIndented(std::FILE *out, const std::string &text) {
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      std::fprintf(out, "      %s\n", line.c_str());
      line.clear();
    } else {
      line += c;
    }
  }
  // Prints a last line that has no newline: "a\r\nb" gives the lines a and b, while "a\n" adds no
  // blank one.
  if (!line.empty()) std::fprintf(out, "      %s\n", line.c_str());
}

}  // namespace

void PrintEntry(std::FILE *out, const nlohmann::ordered_json &line) {
  if (!line.contains("kind")) return;
  const std::string file = Text(line, "file");
  const std::string where =
      file.empty() ? std::string("-") : file + ":" + std::to_string(line.value("line", 0));
  std::fprintf(out, "%-24s %-7s %s\n", where.c_str(), Text(line, "kind").c_str(), Text(line, "text").c_str());
  PrintIndented(out, Text(line, "additionalText"));
  if (const std::string object = Text(line, "testedObject"); !object.empty())
    std::fprintf(out, "      tested object: %s\n", object.c_str());
}

void ShowProgress(std::FILE *out, const Indication &indication) {
  if (!isatty(fileno(out))) return;
  if (indication.ended) {
    // Returns to the first column and erases the row, so that the next entry starts on an empty
    // one.
    std::fprintf(out, "\r\033[K");
    return;
  }
  // Before the first position is known the minimum stands in; afterwards the latest one counts.
  const LONG position = indication.positions.empty() ? indication.minimum : indication.positions.back();
  std::fprintf(out, "\r\033[K  %s %ld / %ld ms", qx::com::ToUtf8(indication.message).c_str(),
               static_cast<long>(position), static_cast<long>(indication.maximum));
}

}  // namespace qx::host::program
