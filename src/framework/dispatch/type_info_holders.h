// Type information for the dual interfaces, from the process's type library
// registry.
#pragma once
#include <oaidl.h>

#include <atomic>

#include "entry/services/type_library_registry.h"

namespace qxOpenAppHook {

using qxOpenApps::TypeInfoHolder;

// A holder filled for the interface, or null when no loaded library knows it.
TypeInfoHolder *AcquireTypeInfoHolderFor(REFIID iid) noexcept;
// A counted reference to what the holder holds; a failure when it is empty.
[[nodiscard]] HRESULT TypeInfoOf(TypeInfoHolder *holder, ITypeInfo **typeInfo) noexcept;

// The holder of Interface, looked up once per process and shared by every
// object; null while no loaded library knows it.
template <typename Interface>
TypeInfoHolder *SharedTypeInfoHolder() noexcept {
  static std::atomic<TypeInfoHolder *> shared{nullptr};
  TypeInfoHolder *holder = shared.load();
  if (!holder && (holder = AcquireTypeInfoHolderFor(__uuidof(Interface)))) {
    TypeInfoHolder *expected = nullptr;
    // Whoever set it first wins; the loser's holder stays with the registry.
    if (!shared.compare_exchange_strong(expected, holder)) holder = expected;
  }
  return holder;
}

}  // namespace qxOpenAppHook
