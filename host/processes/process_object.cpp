/*
 * Builds a tested process from its setup and hands out its hook loader in two steps: the object
 * first answers as its own extension container, then finds the loader by GUID.
 */
#include "host/processes/process_object.h"

#include "qxcom/result.h"

namespace qx::host {

using qx::com::ComPtr;
using qx::com::MakeObject;

// The base is initialised before setup_, so it reads setup.name before the move; recorder is
// copied there and moved only in the body.
ProcessObject::ProcessObject(std::shared_ptr<CallRecorder> recorder, ProcessSetup setup)
    : RecordedObject(recorder, "Process", setup.name), setup_(std::move(setup)) {
  if (setup_.hasHookLoader) loader_ = MakeObject<HookLoader>(std::move(recorder), setup_.name);
}

ComPtr<ModuleList> ProcessObject::Modules() const {
  return MakeObject<ModuleList>(Recorder(), setup_.name, setup_.modules);
}

HRESULT ProcessObject::GetExtensions(IqxExtensionContainer **container, VARIANT_BOOL *present) {
  Record(7);
  QX_RETURN_E_POINTER_IF_NULL(container);
  QX_RETURN_E_POINTER_IF_NULL(present);
  *container = nullptr;
  *present = VARIANT_FALSE;
  if (!setup_.hasExtensions) return S_FALSE;
  *container = static_cast<IqxExtensionContainer *>(this);
  // The container is this object, so the caller gets a reference of its own.
  AddRef();
  *present = VARIANT_TRUE;
  return S_OK;
}

HRESULT ProcessObject::GetExtension(GUID id, IUnknown **object, VARIANT_BOOL *found) {
  RecordAs("ExtensionContainer", 3, id);
  QX_RETURN_E_POINTER_IF_NULL(object);
  QX_RETURN_E_POINTER_IF_NULL(found);
  *object = nullptr;
  *found = VARIANT_FALSE;
  if (id != kHookLoaderExtension || !loader_) return S_FALSE;
  *object = static_cast<IDispatch *>(loader_.Get());
  (*object)->AddRef();
  *found = VARIANT_TRUE;
  return S_OK;
}

}  // namespace qx::host
