// Type information for the dual interfaces, from the process's type library
// registry.
#pragma once
#include <oaidl.h>

#include "entry/services/type_library_registry.h"

namespace qxOpenAppHook {

using qxOpenApps::TypeInfoHolder;

// A holder filled for the interface, or null when no loaded library knows it.
TypeInfoHolder *AcquireTypeInfoHolderFor(REFIID iid) noexcept;
// A counted reference to what the holder holds; a failure when it is empty.
[[nodiscard]] HRESULT TypeInfoOf(TypeInfoHolder *holder, ITypeInfo **typeInfo) noexcept;

}  // namespace qxOpenAppHook
