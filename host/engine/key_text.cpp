/*
 * Scans key text once from left to right and turns it into strokes, looking bracketed names up in
 * a fixed table.
 */
#include "host/engine/key_text.h"

#include <utility>

namespace qx::host::engine {
namespace {

using qx::com::WStringView;

constexpr std::pair<WStringView, NamedKey> kNames[] = {
    {OLESTR("Down"), NamedKey::kDown},   {OLESTR("Up"), NamedKey::kUp},
    {OLESTR("Left"), NamedKey::kLeft},   {OLESTR("Right"), NamedKey::kRight},
    {OLESTR("Home"), NamedKey::kHome},   {OLESTR("End"), NamedKey::kEnd},
    {OLESTR("Enter"), NamedKey::kEnter}, {OLESTR("Esc"), NamedKey::kEscape},
    {OLESTR("Tab"), NamedKey::kTab},     {OLESTR("BS"), NamedKey::kBackspace},
};

// The match is exact and case-sensitive, so "down" finds nothing.
NamedKey KeyNamed(WStringView name) {
  for (const auto &[text, key] : kNames)
    if (text == name) return key;
  return NamedKey::kNone;
}

}  // namespace

std::vector<KeyStroke> ParseKeyText(WStringView text) {
  std::vector<KeyStroke> strokes;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == u'[') {
      const std::size_t close = text.find(u']', i + 1);
      if (close != WStringView::npos) {
        // For "[Up]" at index 0, close is 3, the name is the two characters from index 1, and the
        // scan goes on at 4.
        if (const NamedKey key = KeyNamed(text.substr(i + 1, close - i - 1)); key != NamedKey::kNone) {
          strokes.push_back({key, 0});
          i = close + 1;
          continue;
        }
      }
    }
    // Only one character is consumed here, so "[[Up]" gives a plain "[" and then the Up key.
    strokes.push_back({NamedKey::kNone, text[i]});
    ++i;
  }
  return strokes;
}

}  // namespace qx::host::engine
