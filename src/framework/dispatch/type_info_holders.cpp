/*
 * Connects the dispatch code to the process's type library registry: a holder is obtained once and
 * stays owned by the registry, and counted references are copied out of it until it is emptied.
 */
#include "framework/dispatch/type_info_holders.h"

#include "qxcom/result.h"

namespace qxOpenAppHook {

TypeInfoHolder *AcquireTypeInfoHolderFor(REFIID iid) noexcept {
  TypeInfoHolder *holder = nullptr;
  if (FAILED(qxOpenApps::TypeLibraryRegistry::Instance().AcquireTypeInfoHolder(iid, &holder))) return nullptr;
  return holder;
}

HRESULT TypeInfoOf(TypeInfoHolder *holder, ITypeInfo **typeInfo) noexcept {
  QX_RETURN_E_POINTER_IF_NULL(typeInfo);
  *typeInfo = nullptr;
  // Emptied when the library unloads.
  if (!holder || !holder->typeInfo) return E_UNEXPECTED;
  return holder->typeInfo.CopyTo(typeInfo);
}

}  // namespace qxOpenAppHook
