#include "host/recording/item_identifier.h"

#include "framework/items/ctrl_with_items.h"

namespace qx::host {
namespace {

using qx::com::WString;

// The items of a select as they stood when it was recorded, under the
// library's item rules.
class RecordedItems : public qxOpenAppHook::CqxCtrlWithItems {
 public:
  explicit RecordedItems(const std::vector<WString> &texts) : texts_(texts) {}

  void GetItemText(WString &text, LONG index) override { text = texts_.at(static_cast<size_t>(index)); }
  LONG GetItemCount() override { return static_cast<LONG>(texts_.size()); }

 private:
  const std::vector<WString> &texts_;
};

}  // namespace

qx::com::Variant RecordedItemIdentifier(const std::vector<WString> &texts, LONG index) {
  return RecordedItems(texts).GetItemIdentifier(index);
}

WString RecordedListPiece(const std::vector<WString> &texts, LONG index, qx::com::WStringView separator) {
  WString piece = RecordedItems(texts).GetItemIdentifierText(index);
  if (piece.find(separator) == WString::npos) return piece;
  WString bracketed = OLESTR("[");
  for (const char digit : std::to_string(index)) bracketed += static_cast<WCHAR>(digit);
  return bracketed + OLESTR("]");
}

}  // namespace qx::host
