// The item reads that combo boxes and list boxes answer alike, each run as a
// guarded member after the box's PrepareRead (or PrepareWrite).
#pragma once
#include "webcontrols/templates/guarded.h"

namespace qxOpenAppHook {

template <typename Box>
HRESULT ReadItemCount(Box *box, LONG *count) {
  if (!count) return E_POINTER;
  return GuardedMemberOf(box, [&] {
    box->PrepareRead();
    *count = box->GetItemCount();
    return S_OK;
  });
}

// The index passes the item index check first.
template <typename Box>
HRESULT ReadItem(Box *box, LONG index, BSTR *text) {
  if (!text) return E_POINTER;
  *text = nullptr;
  return GuardedMemberOf(box, [&] {
    box->PrepareRead();
    qx::com::WString identifier, item;
    box->GetItemText(item, box->CheckIndex(index, identifier));
    return CopyText(item, text);
  });
}

template <typename Box>
HRESULT ReadSelectedIndex(Box *box, LONG *index) {
  if (!index) return E_POINTER;
  return GuardedMemberOf(box, [&] {
    box->PrepareRead();
    *index = box->GetSelectedIndex();
    return S_OK;
  });
}

template <typename Box>
HRESULT ReadListSeparator(Box *box, BSTR *separator) {
  if (!separator) return E_POINTER;
  *separator = nullptr;
  return GuardedMemberOf(box, [&] {
    box->PrepareRead();
    return CopyText(box->ListSeparator(), separator);
  });
}

template <typename Box>
HRESULT WriteListSeparator(Box *box, BSTR separator) {
  return GuardedMemberOf(box, [&] {
    box->PrepareWrite();
    box->SetListSeparator(qx::com::WString(separator ? separator : OLESTR(""), SysStringLen(separator)));
    return S_OK;
  });
}

template <typename Box>
HRESULT ReadItemList(Box *box, BSTR *items) {
  if (!items) return E_POINTER;
  *items = nullptr;
  return GuardedMemberOf(box, [&] {
    box->PrepareRead();
    return CopyText(box->GetAllItemsText(), items);
  });
}

}  // namespace qxOpenAppHook
