// The right-button twins of the list box clicks.
#pragma once
#include "webcontrols/templates/control_list_box_base.h"

namespace qxOpenAppHook {

// Routes four right-button members into the base's ClickItemMember, which prepares the action,
// finds the item, clicks it and logs. The members differ only in the double-click flag and in
// whether a point is given. Guarding and failure handling therefore stay in the base.
template <typename Base>
class CqxControlListBox : public CqxControlListBoxBase<Base>,
                          public IDispatchMultiImpl<CqxControlListBox<Base>, IqxControlListBox> {
 public:
  // IqxControlListBox
  HRESULT STDMETHODCALLTYPE ClickItemR(VARIANT item, LONG shift) override {
    return this->ClickItemMember(item, kNoPoint, kNoPoint, shift, false, kRightButton);
  }
  HRESULT STDMETHODCALLTYPE DblClickItemR(VARIANT item, LONG shift) override {
    return this->ClickItemMember(item, kNoPoint, kNoPoint, shift, true, kRightButton);
  }
  HRESULT STDMETHODCALLTYPE ClickItemRXY(VARIANT item, LONG x, LONG y, LONG shift) override {
    // The last argument makes the log entry name the point; the members without coordinates leave
    // it false, so theirs names only the shift keys.
    return this->ClickItemMember(item, x, y, shift, false, kRightButton, true);
  }
  HRESULT STDMETHODCALLTYPE DblClickItemRXY(VARIANT item, LONG x, LONG y, LONG shift) override {
    return this->ClickItemMember(item, x, y, shift, true, kRightButton, true);
  }

 protected:
  using CqxControlListBoxBase<Base>::kNoPoint;

  CqxControlListBox() : IDispatchMultiImpl<CqxControlListBox<Base>, IqxControlListBox>(this) {}
};

}  // namespace qxOpenAppHook
