// The host's own object behind an interface it handed out. An object lists
// ImplementationEntry<Itself> among its interfaces and declares
// kImplementationId, an identifier only the host asks for; ImplementationOf
// then answers the object, or nothing for anyone else's object.
#pragma once
#include <unknwn.h>

#include "qxcom/com_ptr.h"

namespace qx::host {

template <typename T>
struct ImplementationEntry {
  using Primary = ImplementationEntry;
  static void *Find(ImplementationEntry *self, REFIID iid) noexcept {
    return iid == T::kImplementationId ? static_cast<T *>(self) : nullptr;
  }
};

template <typename T>
qx::com::ComPtr<T> ImplementationOf(IUnknown *object) {
  qx::com::ComPtr<T> found;
  if (object)
    (void)object->QueryInterface(T::kImplementationId,
                                 reinterpret_cast<void **>(found.ReleaseAndGetAddressOf()));
  return found;
}

}  // namespace qx::host
