// The function in one slot of an interface's vtable.
#pragma once
#include "typelib/typed_call.h"

namespace qx::platform::typelib {

inline AnyFunction VtableSlot(void *instance, unsigned slot) {
  return (*static_cast<AnyFunction const *const *>(instance))[slot];
}

}  // namespace qx::platform::typelib
