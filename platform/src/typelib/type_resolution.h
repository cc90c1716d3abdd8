// What a parameter's type is at the call: aliases and enumerations
// resolved to the automation type they stand for, and pointers to
// interfaces told apart from pointers to values.
#pragma once
#include <optional>

#include "typelib/library_model.h"

namespace qx::platform::typelib {

struct ResolvedType {
  VARTYPE vt;            // VT_ARRAY | element for safe arrays
  GUID iid = GUID_NULL;  // for an interface pointer
  bool interfacePointer = false;
};

// The type of a value passed as is; nothing for types that are no such
// value (records, C arrays, plain pointers, types of other libraries).
std::optional<ResolvedType> ResolveValue(const LibraryModel &library, const TYPEDESC &desc);

}  // namespace qx::platform::typelib
