/*
 * Keeps loaded type libraries in the order they were added and answers type information by GUID
 * from a cache in front of them. Lookups go through FindTypeInfoLocked, either for a direct
 * reference or to fill a holder that the registry owns. One mutex guards the libraries, the cache
 * and the holder list.
 */
#include "entry/services/type_library_registry.h"
#include "qxcom/result.h"

namespace qxOpenApps {

TypeLibraryRegistry &TypeLibraryRegistry::Instance() {
  static TypeLibraryRegistry registry;
  return registry;
}

HRESULT TypeLibraryRegistry::AddTypeLibrary(LPCOLESTR path) {
  qx::com::ComPtr<ITypeLib> library;
  // REGKIND_NONE loads the library without registering it on the machine.
  const HRESULT hr = LoadTypeLibEx(path, REGKIND_NONE, library.ReleaseAndGetAddressOf());
  if (SUCCEEDED(hr)) AddLoadedTypeLibrary(library.Get());
  return hr;
}

void TypeLibraryRegistry::AddLoadedTypeLibrary(ITypeLib *library) {
  std::lock_guard<std::mutex> guard(lock_);
  libraries_.emplace_back(library);
}

HRESULT TypeLibraryRegistry::FindTypeInfo(REFGUID guid, ITypeInfo **out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  std::lock_guard<std::mutex> guard(lock_);
  return FindTypeInfoLocked(guid, out);
}

// The caller must already hold the lock, which is not recursive. Misses are not cached, so a GUID
// unknown now can be found after another library is added.
HRESULT TypeLibraryRegistry::FindTypeInfoLocked(REFGUID guid, ITypeInfo **out) {
  *out = nullptr;
  if (auto cached = cache_.find(guid); cached != cache_.end()) return cached->second.CopyTo(out);
  for (const auto &library : libraries_) {
    qx::com::ComPtr<ITypeInfo> info;
    if (SUCCEEDED(library->GetTypeInfoOfGuid(guid, info.ReleaseAndGetAddressOf()))) {
      cache_.emplace(guid, info);
      return info.CopyTo(out);
    }
  }
  return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeLibraryRegistry::AcquireTypeInfoHolder(REFGUID guid, TypeInfoHolder **out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  *out = nullptr;
  auto holder = std::make_unique<TypeInfoHolder>();
  std::lock_guard<std::mutex> guard(lock_);
  QX_RETURN_IF_FAILED(FindTypeInfoLocked(guid, holder->typeInfo.ReleaseAndGetAddressOf()));
  *out = holder.get();
  // Only the unique_ptr moves, so the address already handed out stays valid, also when the vector
  // grows.
  holders_.push_back(std::move(holder));
  return S_OK;
}

void TypeLibraryRegistry::ReleaseAll() {
  std::lock_guard<std::mutex> guard(lock_);
  cache_.clear();
  // Holders are emptied rather than erased because callers still keep plain pointers to them.
  for (auto &holder : holders_) holder->typeInfo.Reset();
  libraries_.clear();
}

}  // namespace qxOpenApps
