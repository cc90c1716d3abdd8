#include "kernel/command_line.h"

namespace qx::platform {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Quoting of an argument after the first: 2n backslashes before a quote
// stand for n and the quote toggles quoting; 2n+1 stand for n and a literal
// quote; backslashes elsewhere are themselves; inside quotes "" is a literal
// quote that also ends the quoting.
std::u16string ReadArgument(std::u16string_view line, std::size_t &i) {
  std::u16string argument;
  bool quoted = false;
  while (i < line.size() && (quoted || !IsBlank(line[i]))) {
    if (line[i] == u'\\') {
      std::size_t backslashes = 0;
      while (i < line.size() && line[i] == u'\\') ++backslashes, ++i;
      if (i < line.size() && line[i] == u'"') {
        argument.append(backslashes / 2, u'\\');
        if (backslashes % 2 == 1) argument += line[i++];
      } else {
        argument.append(backslashes, u'\\');
      }
    } else if (line[i] == u'"') {
      ++i;
      if (quoted && i < line.size() && line[i] == u'"') {
        argument += line[i++];
        quoted = false;
      } else {
        quoted = !quoted;
      }
    } else {
      argument += line[i++];
    }
  }
  return argument;
}

std::u16string QuoteArgument(const std::u16string &argument) {
  if (!argument.empty() && argument.find_first_of(u" \t\n\v\"") == std::u16string::npos) return argument;
  std::u16string quoted = u"\"";
  std::size_t backslashes = 0;
  for (char16_t c : argument) {
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    quoted.append(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, u'\\');  // before the closing quote
  return quoted + u"\"";
}

}  // namespace

std::vector<std::u16string> SplitCommandLine(std::u16string_view line) {
  std::vector<std::u16string> arguments;
  std::size_t i = 0;
  // The program name has no escapes: a file name holds no quote.
  if (i < line.size() && line[i] == u'"') {
    const std::size_t end = line.find(u'"', 1);
    arguments.emplace_back(line.substr(1, end == std::u16string_view::npos ? end : end - 1));
    i = end == std::u16string_view::npos ? line.size() : end + 1;
  } else {
    while (i < line.size() && !IsBlank(line[i])) ++i;
    arguments.emplace_back(line.substr(0, i));
  }
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    arguments.push_back(ReadArgument(line, i));
  }
  return arguments;
}

std::u16string JoinCommandLine(const std::vector<std::u16string> &arguments) {
  std::u16string line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) line += u' ';
    const bool blank = arguments[i].find_first_of(u" \t") != std::u16string::npos || arguments[i].empty();
    line += i > 0 ? QuoteArgument(arguments[i]) : blank ? u"\"" + arguments[i] + u"\"" : arguments[i];
  }
  return line;
}

}  // namespace qx::platform
