/*
 * Writes one path step as source text. The schemes differ here in the quote character and in how a
 * quote inside the text is kept from ending it.
 */
#include "host/syntax/rendering_scheme.h"

#include <string>

namespace qx::host {
namespace {

constexpr RenderingScheme kSchemes[] = {
    {kJavaScriptScheme, OLESTR("JavaScript"), OLESTR('"'), false},
    {kVBScriptScheme, OLESTR("VBScript"), OLESTR('"'), true},
    {kDelphiScriptScheme, OLESTR("DelphiScript"), OLESTR('\''), true},
};

qx::com::WString Quoted(const RenderingScheme &scheme, const qx::com::WString &text) {
  qx::com::WString out(1, scheme.quote);
  for (WCHAR c : text) {
    // The text a"b becomes "a\"b" in JavaScript and "a""b" in VBScript. A backslash is escaped
    // only where it is the escape character; left alone at the end of a JavaScript text, it would
    // swallow the closing quote.
    if (c == scheme.quote)
      out += scheme.doublesQuote ? scheme.quote : OLESTR('\\');
    else if (c == OLESTR('\\') && !scheme.doublesQuote)
      out += OLESTR('\\');
    out += c;
  }
  return out += scheme.quote;
}

qx::com::WString ArgumentText(const RenderingScheme &scheme, const SyntaxArgument &argument) {
  if (const auto *text = std::get_if<qx::com::WString>(&argument)) return Quoted(scheme, *text);
  const std::string digits = std::to_string(std::get<LONG>(argument));
  // Digits and the minus sign are ASCII, so each char widens to the same WCHAR.
  return qx::com::WString(digits.begin(), digits.end());
}

}  // namespace

std::span<const RenderingScheme> RenderingSchemes() { return kSchemes; }

const RenderingScheme *FindScheme(const GUID &id) {
  for (const auto &scheme : kSchemes)
    if (scheme.id == id) return &scheme;
  return nullptr;
}

qx::com::WString RenderStep(const RenderingScheme &scheme, const SyntaxStep &step) {
  if (step.arguments.empty()) return step.name;
  qx::com::WString text = step.name + OLESTR("(");
  for (size_t i = 0; i < step.arguments.size(); ++i) {
    if (i > 0) text += OLESTR(", ");
    text += ArgumentText(scheme, step.arguments[i]);
  }
  return text += OLESTR(")");
}

}  // namespace qx::host
