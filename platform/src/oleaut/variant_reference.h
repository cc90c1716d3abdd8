// Reading a by-reference VARIANT through its pointer.
#pragma once
#include <oleauto.h>

namespace qx::oleaut {

// A direct view of the value `v` refers to (or of `v` itself when it holds
// the value): the view shares strings, objects and arrays with their owner,
// so it is read, copied or converted, never cleared. A reference to a
// VARIANT is followed into it, once more when that one refers on; a third
// level, or a null reference, is E_INVALIDARG.
HRESULT ReadThroughReference(const VARIANT &v, VARIANT *view);

}  // namespace qx::oleaut
