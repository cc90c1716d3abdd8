// Once every type is read: each interface's chain of bases, and what the
// dispatch half of each dual interface lists and implements.
#pragma once
#include "typelib/library_model.h"

namespace qx::platform::typelib {

// Throws ReadFailure when a base is not an interface or the bases loop.
void LinkTypes(LibraryModel &model);

}  // namespace qx::platform::typelib
