// Each test runs against a fresh substitute host, whose options the caption
// match reads, over a combo box of the given items.
#pragma once
#include <optional>
#include <vector>

#include "framework/items/ctrl_with_items.h"
#include "qxtest/failure_of.h"
#include "qxtest/host_fixture.h"

namespace qxOpenAppHook::testing {

// A control whose items are a list of texts. A read outside the list throws
// std::out_of_range, so a walk past the end shows.
class ListedItems : public CqxCtrlWithItems {
 public:
  // Without a kind name the control keeps the default one.
  explicit ListedItems(std::vector<qx::com::WString> texts,
                       std::optional<qx::com::WString> kindName = qx::com::WString(OLESTR("combo box")));

  void GetItemText(qx::com::WString &text, LONG index) override;
  LONG GetItemCount() override;
  void GetItemKindName(qx::com::WString &name) override;

 private:
  std::vector<qx::com::WString> texts_;
  std::optional<qx::com::WString> kindName_;
};

class ItemsFixture : public HostFixture {
 protected:
  // Captions compare with regard to case from now on (or not).
  void SetCaseOption(const VARIANT &value);
};

}  // namespace qxOpenAppHook::testing
