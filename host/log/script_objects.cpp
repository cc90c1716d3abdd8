/*
 * Keeps objects in a map by name and answers a look-up by querying the object found for the
 * interface asked for.
 */
#include "host/log/script_objects.h"

#include "host/text/bstr_text.h"
#include "qxcom/result.h"

namespace qx::host {

void ScriptObjects::Add(qx::com::WStringView name, qx::com::ComPtr<IUnknown> object) {
  // For a name already present, the new object takes the place of the old one, whose reference is
  // released.
  objects_[qx::com::WString(name)] = std::move(object);
}

void ScriptObjects::Remove(qx::com::WStringView name) { objects_.erase(qx::com::WString(name)); }

HRESULT ScriptObjects::GetScriptObject(BSTR name, GUID iid, IUnknown **object) {
  Record(13, name, iid);
  QX_RETURN_E_POINTER_IF_NULL(object);
  *object = nullptr;
  auto found = objects_.find(TextOf(name));
  if (found == objects_.end()) return E_INVALIDARG;
  // GUID_NULL is answered with plain IUnknown.
  return found->second->QueryInterface(iid == GUID_NULL ? __uuidof(IUnknown) : iid,
                                       reinterpret_cast<void **>(object));
}

}  // namespace qx::host
