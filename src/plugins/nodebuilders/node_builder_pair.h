// The node builders a browser plug-in hands out: 0 its controls builder,
// 1 its page dialogs builder; a new one on every request, which the host
// keeps as long as it needs it.
#pragma once
#include "qxcom/object.h"
#include "qxcom/result.h"
#include "qxnodebuilder.h"

namespace qxOpenApps {

template <typename Builder>
HRESULT MakeNodeBuilder(IqxSysNodeBuilder **builder) {
  qx::com::ComPtr<Builder> made = qx::com::MakeObject<Builder>();
  if (!made) return E_OUTOFMEMORY;
  return made->QueryInterface(__uuidof(IqxSysNodeBuilder), reinterpret_cast<void **>(builder));
}

// Nothing is written for another index.
template <typename ControlsBuilder, typename PageDialogsBuilder>
HRESULT MakeNodeBuilderAt(LONG index, IqxSysNodeBuilder **builder) {
  QX_RETURN_E_POINTER_IF_NULL(builder);
  switch (index) {
    case 0:
      return MakeNodeBuilder<ControlsBuilder>(builder);
    case 1:
      return MakeNodeBuilder<PageDialogsBuilder>(builder);
    default:
      return E_INVALIDARG;
  }
}

}  // namespace qxOpenApps
