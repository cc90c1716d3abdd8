// Texts between the script engine and the Windows side. The engine keeps a
// string as CESU-8: every UTF-16 code unit, a lone surrogate too, is its own
// sequence of one to three bytes, so a script's string length and indexes
// count UTF-16 units as the language says. Script files are UTF-8.
#pragma once
#include <string>
#include <string_view>

#include "qxcom/wstring.h"

namespace qx::host::script {

std::string ToScriptText(qx::com::WStringView text);
// Reads CESU-8, and four-byte UTF-8 sequences as surrogate pairs; what is no
// character becomes U+FFFD.
qx::com::WString FromScriptText(std::string_view text);
// A UTF-8 file's text as the engine keeps it.
std::string ScriptSource(std::string_view utf8);
// An engine string as UTF-8, for the terminal and files.
std::string DisplayText(std::string_view text);

}  // namespace qx::host::script
