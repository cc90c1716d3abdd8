// Item identifiers and item lists on arbitrary captions and text, over a
// substitute host whose option the caption match reads. Input as UTF-16:
// the captions of the items separated by U+000A, the last piece the
// identifier and list text; the first code unit's bit 0 makes captions
// compare with regard to case. A lookup finds an item or fails with a
// failure record, never anything else; every item's recorded identifier
// finds that item again.
#include <cstdlib>
#include <optional>
#include <vector>

#include "entry/services/host_service_cache.h"
#include "framework/errors/invoke_exception.h"
#include "framework/items/ctrl_with_items.h"
#include "host/host.h"
#include "qxcom/variant.h"
#include "utf16_input.h"

namespace {

constexpr GUID kCaptionCaseOption = {
    0x0BE15905, 0x46A9, 0x40D6, {0x9B, 0xE2, 0x89, 0x2E, 0xC4, 0xAA, 0xBB, 0xD4}};

class Items : public qxOpenAppHook::CqxCtrlWithItems {
 public:
  explicit Items(std::vector<qx::com::WString> texts) : texts_(std::move(texts)) {}
  void GetItemText(qx::com::WString &text, LONG index) override {
    if (index < 0 || static_cast<std::size_t>(index) >= texts_.size()) std::abort();  // a walk past the items
    text = texts_[static_cast<std::size_t>(index)];
  }
  LONG GetItemCount() override { return static_cast<LONG>(texts_.size()); }

 private:
  std::vector<qx::com::WString> texts_;
};

qx::host::Host &TheHost() {
  static qx::host::Host *host = [] {
    auto *created = new qx::host::Host();
    qxOpenApps::HostServiceCache::AddUser(created->Root());
    return created;
  }();
  return *host;
}

std::optional<LONG> Find(Items &items, const VARIANT &identifier) {
  try {
    qx::com::WString shown;
    return items.FindItem(identifier, shown);
  } catch (const qxOpenAppHook::CqxInvokeException &) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::u16string input = qx_fuzz::Utf16Input(data, size);
  if (input.empty()) return 0;
  TheHost().Options().Set(kCaptionCaseOption, qx::com::Variant::Bool(input[0] & 1));
  // A few dozen items at most: each recorded identifier is looked up among
  // all of them, and short runs find more.
  constexpr std::size_t kMaxItems = 32;
  std::vector<qx::com::WString> pieces(1);
  for (std::size_t i = 1; i < input.size(); ++i) {
    if (input[i] == u'\n') {
      if (pieces.size() > kMaxItems) break;
      pieces.emplace_back();
    } else {
      pieces.back() += input[i];
    }
  }
  const qx::com::WString text = pieces.back();
  pieces.pop_back();
  Items items(std::move(pieces));

  const qx::com::Variant identifier = qx::com::Variant::Text(text.c_str());
  if (const std::optional<LONG> found = Find(items, identifier)) {
    if (*found < 0 || *found >= items.GetItemCount()) std::abort();
  }
  try {
    for (LONG index : items.ParseItemList(identifier)) {
      if (index < 0 || index >= items.GetItemCount()) std::abort();
    }
  } catch (const qxOpenAppHook::CqxInvokeException &) {
  }
  for (LONG index = 0; index < items.GetItemCount(); ++index) {
    const qx::com::Variant recorded = items.GetItemIdentifier(index);
    if (Find(items, recorded) != index) std::abort();
  }
  // The host keeps a record of every call; forgotten, so that the runs do
  // not pile it up.
  TheHost().Calls().Clear();
  return 0;
}
