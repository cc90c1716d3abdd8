// A query that may fail: the interface when the object answers it, else
// empty (a null object answers nothing).
#pragma once
#include "qxcom/com_ptr.h"

namespace qx::com {

template <typename I>
ComPtr<I> TryQuery(IUnknown *object) {
  ComPtr<I> found;
  if (!object || FAILED(object->QueryInterface(__uuidof(I), reinterpret_cast<void **>(found.ReleaseAndGetAddressOf()))))
    found.Reset();
  return found;
}

}  // namespace qx::com
