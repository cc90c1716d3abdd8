// The type libraries the library loads at start, and the type information of
// every dual interface its test objects implement, looked up once by GUID.
#pragma once
#include <oleauto.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "qxcom/com_ptr.h"

namespace qxOpenApps {

// One reference to a type information, or nothing. A holder handed out stays
// allocated for the life of the registry; ReleaseAll empties it.
struct TypeInfoHolder {
  qx::com::ComPtr<ITypeInfo> typeInfo;
};

class TypeLibraryRegistry {
 public:
  // The process's registry, filled at library load.
  static TypeLibraryRegistry &Instance();

  TypeLibraryRegistry() = default;
  TypeLibraryRegistry(const TypeLibraryRegistry &) = delete;
  TypeLibraryRegistry &operator=(const TypeLibraryRegistry &) = delete;

  // Loads the type library in the file (a .tlb or a module's type-library
  // resource) and appends it; nothing is appended when the load fails.
  [[nodiscard]] HRESULT AddTypeLibrary(LPCOLESTR path);
  // Appends a library already loaded; later lookups search it last.
  void AddLoadedTypeLibrary(ITypeLib *library);
  // The type information of the GUID from the first library that knows it,
  // cached; TYPE_E_ELEMENTNOTFOUND when none does.
  [[nodiscard]] HRESULT FindTypeInfo(REFGUID guid, ITypeInfo **out);
  [[nodiscard]] HRESULT AcquireTypeInfoHolder(REFGUID guid, TypeInfoHolder **out);
  // Drops every reference held: cache, holders' contents, libraries.
  void ReleaseAll();

 private:
  struct GuidLess {
    bool operator()(const GUID &a, const GUID &b) const { return std::memcmp(&a, &b, sizeof(GUID)) < 0; }
  };
  [[nodiscard]] HRESULT FindTypeInfoLocked(REFGUID guid, ITypeInfo **out);

  std::mutex lock_;
  std::vector<qx::com::ComPtr<ITypeLib>> libraries_;
  std::map<GUID, qx::com::ComPtr<ITypeInfo>, GuidLess> cache_;
  std::vector<std::unique_ptr<TypeInfoHolder>> holders_;
};

}  // namespace qxOpenApps
