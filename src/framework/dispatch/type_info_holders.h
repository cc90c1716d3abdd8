// Type information for the dual interfaces, from the process's type library
// registry.
#pragma once
#include <oaidl.h>

namespace qxOpenAppHook {

class TypeInfoHolder;

// A holder filled for the interface, or null when no loaded library knows it.
TypeInfoHolder *AcquireTypeInfoHolderFor(REFIID iid) noexcept;
// A counted reference to what the holder holds; a failure when it is empty.
HRESULT TypeInfoOf(TypeInfoHolder *holder, ITypeInfo **typeInfo) noexcept;

}  // namespace qxOpenAppHook
