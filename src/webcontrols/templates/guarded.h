// The frame of every member of the templates: the body runs guarded, its
// failures end as the object's error mode says, and texts leave as new
// automation strings.
#pragma once
#include <oleauto.h>

#include "framework/errors/guarded_member.h"
#include "qxcom/wstring.h"
#include "qxcontrolbase.h"

namespace qxOpenAppHook {

template <typename Object, typename Body>
HRESULT GuardedMemberOf(Object *object, Body &&body) noexcept {
  return GuardedMember(static_cast<IqxControlSyntax *>(object), static_cast<Body &&>(body));
}

// A copy the caller frees; E_OUTOFMEMORY when it cannot be made.
inline HRESULT CopyText(qx::com::WStringView text, BSTR *out) noexcept {
  if (!out) return E_POINTER;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace qxOpenAppHook
