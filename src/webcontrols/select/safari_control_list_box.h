// A multi-line SELECT element in Safari: its items are found by probing the
// page, in every version, and the page is scrolled through the node
// extension of the Safari type.
#pragma once
#include "webcontrols/select/webkit_control_list_box.h"

namespace qxOpenAppHook {

class CqxSafariControlListBox : public CqxWebKitControlListBox {
 public:
  CqxSafariControlListBox() = default;

  GUID GetOwnerTypeId() override;
};

}  // namespace qxOpenAppHook
