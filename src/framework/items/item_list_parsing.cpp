#include "framework/driver/disp_driver.h"
#include "framework/items/ctrl_with_items.h"
#include "framework/items/identifier_values.h"
#include "framework/items/item_failures.h"
#include "framework/text/number_text.h"

namespace qxOpenAppHook {
namespace {

using qx::com::Variant;
using qx::com::WString;
using qx::com::WStringView;

// The array of automation values a value holds directly, by an array
// reference or inside a referenced value.
SAFEARRAY *VariantArrayIn(const VARIANT &value) {
  if (value.vt == (VT_ARRAY | VT_VARIANT)) return value.parray;
  if (value.vt == (VT_ARRAY | VT_VARIANT | VT_BYREF) && value.pparray) return *value.pparray;
  // A referenced value is never itself a value reference.
  if (value.vt == (VT_VARIANT | VT_BYREF) && value.pvarVal && value.pvarVal->vt != (VT_VARIANT | VT_BYREF)) {
    return VariantArrayIn(*value.pvarVal);
  }
  return nullptr;
}

}  // namespace

std::optional<std::vector<LONG>> CqxCtrlWithItems::FindItems(const VARIANT &array) {
  SAFEARRAY *elements = VariantArrayIn(array);
  LONG lower = 0;
  LONG upper = -1;
  if (!elements || SafeArrayGetDim(elements) != 1 || FAILED(SafeArrayGetLBound(elements, 1, &lower)) ||
      FAILED(SafeArrayGetUBound(elements, 1, &upper))) {
    return std::nullopt;
  }
  std::vector<LONG> indexes;
  WString identifierText;
  // Counted wide, so that an upper bound at the end of the range ends the loop.
  for (LONGLONG at = lower; at <= upper; ++at) {
    LONG position = static_cast<LONG>(at);
    Variant element;
    if (FAILED(SafeArrayGetElement(elements, &position, element.Out()))) return std::nullopt;
    indexes.push_back(FindItem(element, identifierText));
  }
  return indexes;
}

std::vector<LONG> CqxCtrlWithItems::ParseItemList(const VARIANT &value) {
  const std::optional<Variant> list = Dereferenced(value);
  if (!list) throw InvalidItemList();
  if (std::optional<std::vector<LONG>> indexes = FindItems(*list)) return std::move(*indexes);
  Variant scriptArray;
  if (SUCCEEDED(VariantChangeType(&scriptArray, &*list, 0, VT_DISPATCH)) && scriptArray.pdispVal) {
    return FindScriptArrayItems(scriptArray.pdispVal);
  }
  // An index alone is no list: a number in a text is a caption.
  if (IntegerIndexOf(*list)) throw InvalidItemList();
  const std::optional<WString> text = TextOf(*list);
  if (!text) throw InvalidItemList();
  return FindListedItems(*text);
}

std::vector<LONG> CqxCtrlWithItems::FindScriptArrayItems(IDispatch *scriptArray) {
  const CqxDispDriver elements(scriptArray);
  const LONG length = elements.GetInt(OLESTR("length"));
  std::vector<LONG> indexes;
  WString name;
  WString identifierText;
  for (LONG at = 0; at < length; ++at) {
    name.clear();
    AppendDecimal(name, at);
    indexes.push_back(FindItem(elements.GetProperty(name.c_str()), identifierText));
  }
  return indexes;
}

std::vector<LONG> CqxCtrlWithItems::FindListedItems(WStringView list) {
  const LONG count = GetItemCount();
  std::vector<LONG> indexes;
  WString identifierText;
  const auto find = [&](WStringView piece) {
    if (!piece.empty()) indexes.push_back(FindItemByText(piece, count, identifierText));
  };
  // An empty separator cuts nothing: the whole text is one identifier.
  if (listSeparator_.empty()) {
    find(list);
    return indexes;
  }
  for (WStringView::size_type start = 0;;) {
    const WStringView::size_type end = list.find(listSeparator_, start);
    find(list.substr(start, end - start));
    if (end == WStringView::npos) return indexes;
    start = end + listSeparator_.size();
  }
}

}  // namespace qxOpenAppHook
