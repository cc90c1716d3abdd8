// The registrator's factory of a plug-in class: a new object, handed out as
// its IrzBasePlugin.
#pragma once
#include "qxcom/object.h"
#include "qxcom/result.h"
#include "qxregistrator.h"

namespace qxOpenApps {

template <typename Plugin>
HRESULT CreatePlugin(IrzBasePlugin **out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  *out = nullptr;
  qx::com::ComPtr<Plugin> plugin = qx::com::MakeObject<Plugin>();
  if (!plugin) return E_OUTOFMEMORY;
  *out = static_cast<IrzBasePlugin *>(plugin.Detach());
  return S_OK;
}

}  // namespace qxOpenApps
