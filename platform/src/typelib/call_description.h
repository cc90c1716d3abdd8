// How one member is called through its vtable slot: what each parameter
// takes from the caller's arguments, and the libffi call interface. Built
// once per member, on its first invocation, and kept with the member.
#pragma once
#include <ffi.h>

#include <vector>

#include "typelib/library_model.h"

namespace qx::platform::typelib {

enum class ArgKind {
  kValue,       // a value of type vt, coerced from the argument
  kInterface,   // an interface pointer: coerced to vt, then asked for iid
  kVariant,     // a VARIANT by value, as the caller passed it
  kVariantRef,  // a VARIANT*: the caller's VARIANT, or what its VT_BYREF points to
  kReference,   // a pointer to a value of type vt: the caller's VT_BYREF storage or a coerced copy
  kRetval,      // [out, retval]: a pointer to the result of type vt
  kLocale,      // [lcid]: the caller's locale
};

struct ArgPlan {
  ArgKind kind;
  VARTYPE vt;
  GUID iid;
  const PARAMDESCEX *defaultValue;  // null when the parameter has none
  bool optional;
  bool input;  // false for [out] alone: the member ignores what it points to
};

struct CallDescription {
  HRESULT status = S_OK;         // why the member cannot be called, when it cannot
  std::vector<ArgPlan> args;     // by declared position
  std::vector<unsigned> passed;  // declared positions of the parameters callers pass, in order
  int retval = -1;               // declared position of the [out, retval] parameter
  VARTYPE returnType = VT_HRESULT;
  unsigned slot = 0;
  std::vector<ffi_type *> ffiTypes;  // the instance, then each parameter
  ffi_cif cif{};
};

// The member's call description, built by the first caller; safe to use
// from several threads at once.
const CallDescription &CallDescriptionOf(const LibraryModel &library, const FuncModel &func);

}  // namespace qx::platform::typelib
