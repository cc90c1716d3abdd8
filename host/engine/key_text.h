// The host's key syntax: named keys in square brackets ("[Down]", "[Esc]")
// and plain characters, which are typed as they stand. A bracket that names
// no key is typed as plain text, so "[x]" types three characters.
#pragma once
#include <string_view>
#include <vector>

#include "qxcom/wstring.h"

namespace qx::host::engine {

enum class NamedKey { kNone, kDown, kUp, kLeft, kRight, kHome, kEnd, kEnter, kEscape, kTab, kBackspace };

struct KeyStroke {
  NamedKey key = NamedKey::kNone;  // kNone: the character below
  WCHAR character = 0;
  friend bool operator==(const KeyStroke &, const KeyStroke &) = default;
};

std::vector<KeyStroke> ParseKeyText(qx::com::WStringView text);

}  // namespace qx::host::engine
