/*
 * Splits key text into strokes in one left-to-right pass, and turns a single stroke back into
 * text.
 */
#include "host/input/key_syntax.h"

namespace qx::host {

std::vector<KeyStroke> ParseKeyText(qx::com::WStringView text) {
  std::vector<KeyStroke> strokes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'[') {
      const size_t close = text.find(u']', i + 1);
      // Empty brackets name no key, so "[]" falls through and gives two character strokes, "[" and
      // "]".
      if (close != qx::com::WStringView::npos && close > i + 1) {
        strokes.push_back({qx::com::WString(text.substr(i + 1, close - i - 1)), 0});
        i = close;
        continue;
      }
    }
    strokes.push_back({{}, text[i]});
  }
  return strokes;
}

qx::com::WString KeyTextOf(const KeyStroke &stroke) {
  if (stroke.name.empty()) return qx::com::WString(1, stroke.character);
  return OLESTR("[") + stroke.name + OLESTR("]");
}

}  // namespace qx::host
