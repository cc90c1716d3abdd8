/*
 * Turns an identifier given by a script into an item index. FindItem follows references, takes
 * integers and booleans as indexes and reads the rest as text, which is tried first as a bracketed
 * index and then as a caption pattern. The item count is read once per search and handed down, so
 * the range check and the failure message agree. Failures leave as exceptions.
 */
#include "framework/items/ctrl_with_items.h"

#include "framework/items/caption_case_option.h"
#include "framework/items/caption_match.h"
#include "framework/items/identifier_values.h"
#include "framework/items/item_failures.h"
#include "framework/text/number_text.h"

namespace qxOpenAppHook {
namespace {

using qx::com::WString;
using qx::com::WStringView;

// A failed search names the first items it walked past; the rest are "..".
constexpr LONG kItemsListed = 11;

void AppendQuoted(WString &text, WStringView item) {
  text += OLESTR("'");
  text.append(item);
  text += OLESTR("'");
}

}  // namespace

// GetItemIdentifier tests captions for this same character as a literal, so another separator does
// not change which captions are recorded by index.
CqxCtrlWithItems::CqxCtrlWithItems() : listSeparator_(OLESTR("|")) {}

void CqxCtrlWithItems::GetItemKindName(WString &name) { name = OLESTR("control"); }

WString CqxCtrlWithItems::KindName() {
  WString name;
  GetItemKindName(name);
  return name;
}

// The integer 3 and the text "[3]" both name index 3, while the text "3" is a caption.
LONG CqxCtrlWithItems::FindItem(const VARIANT &identifier, WString &identifierText) {
  const std::optional<qx::com::Variant> value = Dereferenced(identifier);
  if (!value) throw InvalidItemIdentifier();
  const LONG count = GetItemCount();
  if (const std::optional<LONG> index = IntegerIndexOf(*value)) {
    return CheckIndexWithin(*index, count, identifierText);
  }
  const std::optional<WString> text = TextOf(*value);
  if (!text) throw InvalidItemIdentifier();
  return FindItemByText(*text, count, identifierText);
}

LONG CqxCtrlWithItems::CheckIndex(LONG index, WString &identifierText) {
  return CheckIndexWithin(index, GetItemCount(), identifierText);
}

LONG CqxCtrlWithItems::CheckIndexWithin(LONG index, LONG count, WString &identifierText) {
  identifierText.clear();
  AppendDecimal(identifierText, index);
  // The text is written before this check because the message shows it. With 5 items, 4 passes
  // while 5 and -1 throw.
  if (index < 0 || index >= count) throw IndexNotFound(KindName(), identifierText, count);
  return index;
}

LONG CqxCtrlWithItems::FindItemByText(WStringView text, LONG count, WString &identifierText) {
  const std::optional<WStringView> digits = BracketIndexDigits(text);
  if (!digits) return FindCaption(text, count, identifierText);
  if (const std::optional<LONG> index = IndexFromDigits(*digits)) {
    return CheckIndexWithin(*index, count, identifierText);
  }
  // Beyond any count; the message shows the number as given.
  identifierText.assign(*digits);
  throw IndexNotFound(KindName(), identifierText, count);
}

LONG CqxCtrlWithItems::FindCaption(WStringView caption, LONG count, WString &identifierText) {
  const CaptionPattern pattern(caption, CaptionsMatchCase());
  WString listed;
  WString itemText;
  for (LONG index = 0; index < count; ++index) {
    GetItemText(itemText, index);
    // The first match in index order wins, so an earlier item hides later ones that match too.
    if (pattern.Matches(itemText)) {
      identifierText.clear();
      AppendQuoted(identifierText, itemText);
      return index;
    }
    // Indexes 0 to 10 are listed, index 11 adds the dots once, and later ones add nothing.
    if (index < kItemsListed) {
      if (index > 0) listed += OLESTR(", ");
      AppendQuoted(listed, itemText);
    } else if (index == kItemsListed) {
      listed += OLESTR(", ..");
    }
  }
  throw CaptionNotFound(KindName(), caption, count, listed);
}

WString CqxCtrlWithItems::GetAllItemsText() {
  WString all;
  WString itemText;
  const LONG count = GetItemCount();
  for (LONG index = 0; index < count; ++index) {
    GetItemText(itemText, index);
    // Empty texts keep their place: "a", "" and "b" give "a||b" with the default separator.
    if (index > 0) all += listSeparator_;
    all += itemText;
  }
  return all;
}

}  // namespace qxOpenAppHook
