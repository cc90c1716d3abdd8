// How one member is called through its vtable slot: what each parameter
// takes from the caller's arguments, and how the slot is called: through a
// typed function pointer where the member's signature allows one, otherwise
// through libffi. Built once per member, on its first invocation, and kept
// with the member.
#pragma once
#include <ffi.h>

#include <cstdint>
#include <vector>

#include "typelib/library_model.h"
#include "typelib/typed_call.h"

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

// Where the call without a frame finds a parameter's value.
enum class DirectSource : std::uint8_t {
  kExact,           // the argument's value, when it is of type vt or refers to one
  kVariant,         // the argument itself, by value
  kVariantPointer,  // the argument, or the VARIANT it refers to
  kReference,       // the storage the argument refers to, when it holds type vt
  kRetval,          // the storage of the result, of type vt
  kLocale,          // the caller's locale
  kNone,            // nowhere: an interface to ask the argument for needs the frame
};

// How the typed call takes one parameter.
struct TypedParam {
  WordLoad load;  // how its value is read from where it is
  DirectSource source;
  VARTYPE vt;
  bool hasDefault;  // a missing argument takes the default, which the frame fills in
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
  // The typed call, where there is one: how it takes each parameter, by
  // declared position. Null: libffi calls the member.
  TypedCaller typed = nullptr;
  std::vector<TypedParam> typedParams;
  bool direct = false;  // the typed call can be made without a frame (invocation.cpp)
};

// The description of the key's member, built by the first caller and kept
// in the key for the calls that follow; safe to use from several threads at
// once.
const CallDescription &BuildCallDescription(const LibraryModel &library, const TypeModel::MemberKey &key);
inline const CallDescription &CallDescriptionOf(const LibraryModel &library,
                                                const TypeModel::MemberKey &key) {
  if (const CallDescription *built = key.call.built.load(std::memory_order_acquire)) return *built;
  return BuildCallDescription(library, key);
}

}  // namespace qx::platform::typelib
