// What the combo and list box sides of a WebKit SELECT element share: the
// reads of its options through the page, and the node's window and geometry.
#pragma once
#include "framework/extender/ctrl_extender.h"
#include "host_tree.h"

namespace qxOpenAppHook {

class CqxWebKitControlSelect : public CqxOpenAppCtrlExtender {
 protected:
  CqxWebKitControlSelect() = default;

  // "item"(index) of the element's "options".
  CqxDispDriver OptionAt(LONG index);
  qx::com::WString OptionText(LONG index);
  LONG OptionCount();
  // "selectedIndex" of "options"; -1 when nothing is selected.
  LONG SelectedOptionIndex();
  bool IsOptionDisabled(LONG index);
  bool IsOptionSelected(LONG index);
  bool IsMultiple();

  // The node's facets; empty when the node no longer resolves or does not
  // answer them.
  qx::com::ComPtr<IqxNodeControl> NodeGeometry();
  qx::com::ComPtr<IqxNodeWindow> NodeWindow();
};

}  // namespace qxOpenAppHook
