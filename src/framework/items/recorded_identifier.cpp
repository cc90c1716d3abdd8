#include <windows.h>

#include "framework/errors/invoke_exception.h"
#include "framework/items/caption_match.h"
#include "framework/items/ctrl_with_items.h"
#include "framework/items/identifier_values.h"
#include "framework/text/number_text.h"

namespace qxOpenAppHook {
namespace {

using qx::com::Variant;
using qx::com::WString;
using qx::com::WStringView;

enum : int { kLocationCaptionCopy = 2401 };

WString LowerCased(WString text) {
  CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

bool HasWildcard(WStringView text) { return text.find_first_of(OLESTR("*?")) != WStringView::npos; }

// The whole caption, a zero inside it too.
Variant CaptionValue(WStringView caption) {
  Variant value;
  value.bstrVal = SysAllocStringLen(caption.data(), static_cast<UINT>(caption.size()));
  if (!value.bstrVal) throw CqxBadHRInvokeException(E_OUTOFMEMORY, kLocationCaptionCopy);
  value.vt = VT_BSTR;
  return value;
}

}  // namespace

// An item is recorded by its caption, as text, unless playback would take
// that text for another item or for none, whatever the case option is then.
// The index is recorded instead for a caption that
//   - is empty, or holds "|" (which item lists may take for a separator);
//   - is an index in bracket form ("[2]");
//   - another item has too, compared without regard to case;
//   - holds "*" or "?" and, read as a pattern without regard to case,
//     matches an earlier item, or does not match itself ("R**S" reads as
//     "R*S").
// A wildcard caption that only later items match is still recorded as text:
// playback takes the first match, which is the item itself.
Variant CqxCtrlWithItems::GetItemIdentifier(LONG index) {
  WString text;
  GetItemText(text, index);
  const Variant byIndex = Variant::Int(index);
  if (text.empty() || text.find(OLESTR("|")) != WString::npos || BracketIndexDigits(text)) return byIndex;

  const WString lowerText = LowerCased(text);
  std::optional<CaptionPattern> pattern;
  if (HasWildcard(text)) {
    // Matching without regard to case finds whatever matching with regard to
    // it finds, so one way serves for either setting.
    pattern.emplace(text, false);
    if (!pattern->Matches(text)) return byIndex;
  }
  const LONG count = GetItemCount();
  WString other;
  for (LONG at = 0; at < count; ++at) {
    if (at == index) continue;
    GetItemText(other, at);
    if (at < index && pattern && pattern->Matches(other)) return byIndex;
    if (LowerCased(other) == lowerText) return byIndex;
  }
  return CaptionValue(text);
}

WString CqxCtrlWithItems::GetItemIdentifierText(LONG index) {
  const Variant identifier = GetItemIdentifier(index);
  if (identifier.vt == VT_BSTR) {
    const WStringView caption(identifier.bstrVal, SysStringLen(identifier.bstrVal));
    if (caption.find_first_of(OLESTR("[]")) == WStringView::npos) return WString(caption);
  }
  WString bracketed = OLESTR("[");
  AppendDecimal(bracketed, index);
  bracketed += OLESTR("]");
  return bracketed;
}

}  // namespace qxOpenAppHook
