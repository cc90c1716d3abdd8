// The rendering schemes: the scripting languages a path is written in. They
// differ in how a text argument is quoted.
#pragma once
#include <span>

#include "host/syntax/syntax_step.h"

namespace qx::host {

struct RenderingScheme {
  GUID id;
  const OLECHAR *name;
  WCHAR quote;
  bool doublesQuote;  // a quote inside the text is doubled rather than escaped with a backslash
};

inline constexpr GUID kJavaScriptScheme = {
    0x45FA55EA, 0xDB08, 0x47F3, {0x96, 0x49, 0x72, 0xAA, 0xDE, 0xE0, 0x7B, 0xAF}};
inline constexpr GUID kVBScriptScheme = {
    0xBB0B03BC, 0x7745, 0x4BF3, {0xB9, 0x43, 0x71, 0x88, 0x4F, 0x43, 0x42, 0x97}};
inline constexpr GUID kDelphiScriptScheme = {
    0xBEEC3D6A, 0x7199, 0x4647, {0xA5, 0x3E, 0x17, 0x78, 0x01, 0x7A, 0xA4, 0x7C}};

// In the host's order; the first is the default.
std::span<const RenderingScheme> RenderingSchemes();
const RenderingScheme *FindScheme(const GUID &id);

// Name("text", 1) in the scheme's quoting; a step without arguments is its name.
qx::com::WString RenderStep(const RenderingScheme &scheme, const SyntaxStep &step);

}  // namespace qx::host
