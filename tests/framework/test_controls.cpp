/*
 * Gives the test controls predictable answers. Opening the combo box runs a full action around a
 * native click and counts it, the text comes from the native driver, and the item data is made up
 * from constants and the index. The shared-DISPID methods each write their own number, so a caller
 * can tell which one ran.
 */
#include "test_controls.h"

#include "qxcom/bstr.h"

namespace qxOpenAppHook::testing {

HRESULT TestComboBox::OpenDropDown() {
  return GuardedMember(static_cast<IqxControlSyntax *>(this), [&] {
    // Preparation comes before the click and FinishAction last; the opening is counted and logged
    // only if the click did not throw.
    PrepareAction();
    ClickNative(GetNodeObjectOrThrow().Get());
    ++opened;
    LogAction(OLESTR("The drop-down list was opened."), OLESTR(""));
    FinishAction();
    return S_OK;
  });
}

HRESULT TestComboBox::get_wIsDropDownOpen(VARIANT_BOOL *open) {
  if (!open) return E_POINTER;
  *open = opened ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT TestComboBox::get_wText(BSTR *text) {
  if (!text) return E_POINTER;
  return GuardedMember(static_cast<IqxControlSyntax *>(this), [&] {
    PrepareRead();
    return qx::com::CopyTextTo(GetNativeDriver().GetString(OLESTR("value")), text);
  });
}

HRESULT TestComboBox::get_wItemCount(LONG *count) {
  if (!count) return E_POINTER;
  *count = 3;
  return S_OK;
}

HRESULT TestComboBox::get_wItem(LONG index, BSTR *text) {
  if (!text) return E_POINTER;
  qx::com::WString item = OLESTR("item ");
  // Only the last digit is used, so index 12 gives "item 2".
  item.push_back(static_cast<WCHAR>(u'0' + index % 10));
  return qx::com::Bstr(item).CopyTo(text);
}

HRESULT TestComboBox::get_wSelectedIndex(LONG *index) {
  if (!index) return E_POINTER;
  *index = 1;
  return S_OK;
}

HRESULT SharedDispIdObject::Which(LONG *which) {
  *which = kLeastDerived;
  return S_OK;
}

HRESULT SharedDispIdObject::OnlyLeastDerived(LONG *value) {
  *value = 7;
  return S_OK;
}

HRESULT SharedDispIdObject::MostDerivedWhich(LONG *which) {
  *which = kMostDerived;
  return S_OK;
}

}  // namespace qxOpenAppHook::testing
