/*
 * Backs a control with a list of texts held in memory, so that the item code of CqxCtrlWithItems
 * can run on it, and sets the host option for case in captions.
 */
#include "items_fixture.h"

#include <utility>

namespace qxOpenAppHook::testing {
namespace {

constexpr GUID kCaptionCaseOption = {
    0x0BE15905, 0x46A9, 0x40D6, {0x9B, 0xE2, 0x89, 0x2E, 0xC4, 0xAA, 0xBB, 0xD4}};

}  // namespace

ListedItems::ListedItems(std::vector<qx::com::WString> texts, std::optional<qx::com::WString> kindName)
    : texts_(std::move(texts)), kindName_(std::move(kindName)) {}

void ListedItems::GetItemText(qx::com::WString &text, LONG index) {
  // A negative index becomes a huge size_t, so at() throws for it too.
  text = texts_.at(static_cast<size_t>(index));
}

LONG ListedItems::GetItemCount() { return static_cast<LONG>(texts_.size()); }

void ListedItems::GetItemKindName(qx::com::WString &name) {
  if (kindName_) {
    name = *kindName_;
  } else {
    CqxCtrlWithItems::GetItemKindName(name);
  }
}

void ItemsFixture::SetCaseOption(const VARIANT &value) { Host().Options().Set(kCaptionCaseOption, value); }

}  // namespace qxOpenAppHook::testing
