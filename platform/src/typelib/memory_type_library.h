// A type library from bytes in memory: what LoadTypeLibEx does once it has
// the file's (or the module resource's) bytes. Also the fuzz target's way in.
#pragma once
#include <cstddef>

#include <oleauto.h>

namespace qx::platform::typelib {

HRESULT LoadTypeLibFromMemory(const BYTE *data, std::size_t size, ITypeLib **library) noexcept;

}  // namespace qx::platform::typelib
