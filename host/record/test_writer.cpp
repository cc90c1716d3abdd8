#include "host/record/test_writer.h"

#include <nlohmann/json.hpp>

#include "host/callrecord/argument_text.h"
#include "qxcom/utf8.h"

namespace qx::host::record {
namespace {

// The script's language also ends a line at U+2028 and U+2029, which JSON
// leaves as they are.
constexpr const char *kLineSeparators[] = {"\xE2\x80\xA8", "\xE2\x80\xA9"};

void ReplaceAll(std::string &text, const std::string &what, const std::string &by) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
    text.replace(at, what.size(), by);
}

std::string Quoted(const std::string &text) {
  std::string literal = nlohmann::json(text).dump();
  ReplaceAll(literal, kLineSeparators[0], "\\u2028");
  ReplaceAll(literal, kLineSeparators[1], "\\u2029");
  return literal;
}

// A comment stays on its line, whatever a page named its elements.
std::string OneLine(std::string text) {
  for (char &c : text)
    if (c == '\n' || c == '\r') c = ' ';
  for (const char *separator : kLineSeparators) ReplaceAll(text, separator, " ");
  return text;
}

// A parameter as a script literal; none for a value a script cannot write.
// A text for a password input is written as a placeholder the tester
// replaces.
std::optional<std::string> Literal(const VARIANT &value, bool secret) {
  switch (value.vt) {
    case VT_BOOL:
      return value.boolVal != VARIANT_FALSE ? "true" : "false";
    case VT_BSTR:
      if (secret) return Quoted(kSecretArgumentText);
      return Quoted(qx::com::ToUtf8(value.bstrVal ? value.bstrVal : OLESTR("")));
    case VT_I2:
    case VT_I4:
    case VT_R8:
      return ArgumentText(value);
    default:
      return std::nullopt;
  }
}

// How the test finds the statement's object; none for an object of no
// element.
std::optional<std::string> Finder(const Recording &recording, const GeneratedStatement &statement,
                                  const std::vector<size_t> &gestures) {
  if (!statement.objectTarget) return std::nullopt;
  auto target = recording.targets.find(*statement.objectTarget);
  if (target == recording.targets.end()) return std::nullopt;
  std::string selector;
  if (!target->second.elementId.empty())
    selector = "#" + qx::com::ToUtf8(target->second.elementId);
  else if (!gestures.empty())
    selector = recording.gestures[gestures.front()].gesture.selector;
  else
    return std::nullopt;
  return std::string(target->second.hostControl ? "page.control(" : "page.find(") + Quoted(selector) + ")";
}

bool ForSecret(const Recording &recording, const GeneratedStatement &statement) {
  if (!statement.objectTarget) return false;
  auto target = recording.targets.find(*statement.objectTarget);
  return target != recording.targets.end() && target->second.secret;
}

// The statement's description without the texts it passes to a password
// input.
std::string Masked(const GeneratedStatement &statement) {
  std::string description = statement.description;
  for (const qx::com::Variant &parameter : statement.parameters) {
    if (parameter.vt != VT_BSTR || !parameter.bstrVal || !*parameter.bstrVal) continue;
    ReplaceAll(description, qx::com::ToUtf8(parameter.bstrVal), kSecretArgumentText);
  }
  return description;
}

// The gesture as the test's comment tells it, without the text typed into a
// password input.
std::string Told(const RecordedGesture &recorded) {
  Gesture gesture = recorded.gesture;
  if (recorded.secret) gesture.text = kSecretArgumentText;
  return Describe(gesture);
}

std::string Call(const Recording &recording, const GeneratedStatement &statement,
                 const std::vector<size_t> &gestures) {
  const bool secret = ForSecret(recording, statement);
  const std::string comment = "// " + OneLine(secret ? Masked(statement) : statement.description) + "\n";
  std::optional<std::string> finder = Finder(recording, statement, gestures);
  if (!finder) return comment + "// (" + OneLine(statement.method) + " applies to no element of the page.)\n";
  std::string arguments;
  for (const qx::com::Variant &parameter : statement.parameters) {
    std::optional<std::string> literal = Literal(parameter, secret);
    if (!literal)
      return comment + "// (" + OneLine(statement.method) + " takes a value a script cannot write.)\n";
    arguments += (arguments.empty() ? "" : ", ") + *literal;
  }
  return comment + *finder + "." + statement.method + "(" + arguments + ");\n";
}

}  // namespace

std::string WriteTest(const Recording &recording, const TestSource &source) {
  std::string text = "// Recorded by qxhost record from " + OneLine(source.gesturesName) + " in " +
                     source.browserName + ".\nvar page = host.browser().open(" + Quoted(source.pagePath) +
                     ");\n";
  // Each statement goes with the first gesture of its item.
  std::vector<std::vector<const GeneratedStatement *>> byGesture(recording.gestures.size());
  std::vector<std::vector<size_t>> gesturesOf;
  for (const GeneratedStatement &statement : recording.result.statements) {
    gesturesOf.push_back(GesturesOf(recording, statement));
    if (!gesturesOf.back().empty()) byGesture[gesturesOf.back().front()].push_back(&statement);
  }
  for (size_t g = 0; g < recording.gestures.size(); ++g) {
    const RecordedGesture &recorded = recording.gestures[g];
    text += "\n";
    if (byGesture[g].empty()) {
      text += "// " + OneLine(Told(recorded)) + " (line " + std::to_string(recorded.gesture.line) +
              "): no statement was recorded.\n";
      continue;
    }
    for (const GeneratedStatement *statement : byGesture[g])
      text += Call(recording, *statement,
                   gesturesOf[static_cast<size_t>(statement - recording.result.statements.data())]);
  }
  // Statements of items made of no gesture's events come last.
  for (size_t s = 0; s < recording.result.statements.size(); ++s)
    if (gesturesOf[s].empty()) text += "\n" + Call(recording, recording.result.statements[s], {});
  return text;
}

}  // namespace qx::host::record
