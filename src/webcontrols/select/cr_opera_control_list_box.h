// A multi-line SELECT element in Chromium-based Opera: the WebKit list box,
// its items found by probing the page, under the Opera type.
#pragma once
#include "webcontrols/select/webkit_control_list_box.h"

namespace qxOpenAppHook {

class CqxCrOperaControlListBox : public CqxWebKitControlListBox {
 public:
  CqxCrOperaControlListBox() = default;

  GUID GetOwnerTypeId() override;
};

}  // namespace qxOpenAppHook
