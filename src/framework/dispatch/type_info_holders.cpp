#include "framework/dispatch/type_info_holders.h"

namespace qxOpenAppHook {

TypeInfoHolder *AcquireTypeInfoHolderFor(REFIID iid) noexcept {
  TypeInfoHolder *holder = nullptr;
  if (FAILED(qxOpenApps::TypeLibraryRegistry::Instance().AcquireTypeInfoHolder(iid, &holder))) return nullptr;
  return holder;
}

HRESULT TypeInfoOf(TypeInfoHolder *holder, ITypeInfo **typeInfo) noexcept {
  if (!typeInfo) return E_POINTER;
  *typeInfo = nullptr;
  // Emptied when the library unloads.
  if (!holder || !holder->typeInfo) return E_UNEXPECTED;
  return holder->typeInfo.CopyTo(typeInfo);
}

}  // namespace qxOpenAppHook
