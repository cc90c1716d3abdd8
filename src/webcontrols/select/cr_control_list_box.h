// A multi-line SELECT element in Chrome. Chrome 32 and later answer no
// page probe inside a list box, so the item is found there by having the
// browser highlight it and locating the highlight in a picture of the
// element.
#pragma once
#include <vector>

#include "webcontrols/select/webkit_control_list_box.h"

namespace qxOpenAppHook {

class CqxCrControlListBox : public CqxWebKitControlListBox {
 public:
  CqxCrControlListBox() = default;

  GUID GetOwnerTypeId() override;
  RECT GetItemRect(LONG index, const qx::com::WString &caption, bool allowScroll) override;

 private:
  // Only while the host plays a test. Leaves the element focused and, with
  // two or more items, the selected index on a neighbour of index; the
  // selection of a multiple select is put back as it was.
  RECT CaptureItemRect(LONG index);
  // Selects the item, finds its highlight in a picture of the element and
  // moves the selection to a neighbour.
  RECT HighlightedItemRect(const CqxDispDriver &element, LONG index, LONG count);
  // The selected state of every option, as kept before the picture (nothing
  // for a single select).
  void PutBackSelection(const std::vector<bool> &selected);
};

}  // namespace qxOpenAppHook
