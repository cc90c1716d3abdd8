/*
 * Turns a member's declared signature into a reusable description of its call. Build checks the
 * return type and calling convention, classifies each parameter with PlanOf, picks its libffi type
 * and prepares the libffi call; PlanTypedCall then adds a typed caller where one fits. A signature
 * that cannot be called yields a description with a failing status, which is kept like any other.
 * BuildCallDescription builds under the member's lock and publishes the pointer for readers that
 * take no lock.
 */
#include "typelib/call_description.h"

#include "typelib/argument_values.h"
#include "typelib/type_resolution.h"

namespace qx::platform::typelib {

namespace {
// Aggregates passed by value. Their sizes are filled in here so that libffi
// never writes to these shared descriptions.
ffi_type *VariantFfiType() {
  static ffi_type *elements[] = {&ffi_type_uint64, &ffi_type_uint64, &ffi_type_uint64, nullptr};
  // One static object, because WordLoadOf recognises a VARIANT by this address.
  static ffi_type type = {sizeof(VARIANT), alignof(VARIANT), FFI_TYPE_STRUCT, elements};
  static_assert(sizeof(VARIANT) == 3 * sizeof(std::uint64_t));
  return &type;
}

ffi_type *DecimalFfiType() {
  // The elements follow the layout of DECIMAL: 2 + 1 + 1 + 4 + 8 = 16 bytes.
  static ffi_type *elements[] = {&ffi_type_uint16, &ffi_type_uint8,  &ffi_type_uint8,
                                 &ffi_type_uint32, &ffi_type_uint64, nullptr};
  static ffi_type type = {sizeof(DECIMAL), alignof(DECIMAL), FFI_TYPE_STRUCT, elements};
  return &type;
}

// How a value of an automation type travels in a call; null for types
// that no call takes by value.
ffi_type *FfiTypeOf(VARTYPE vt) {
  // Tested before the switch because an array type also carries its element type: VT_ARRAY | VT_I4
  // matches no case below.
  if (vt & VT_ARRAY) return &ffi_type_pointer;
  switch (vt) {
    case VT_I1:
      return &ffi_type_sint8;
    case VT_UI1:
      return &ffi_type_uint8;
    case VT_I2:
    case VT_BOOL:
      return &ffi_type_sint16;
    case VT_UI2:
      return &ffi_type_uint16;
    case VT_I4:
    case VT_INT:
    case VT_ERROR:
    case VT_HRESULT:
      return &ffi_type_sint32;
    case VT_UI4:
    case VT_UINT:
      return &ffi_type_uint32;
    case VT_I8:
    case VT_CY:
      return &ffi_type_sint64;
    case VT_UI8:
      return &ffi_type_uint64;
    case VT_R4:
      return &ffi_type_float;
    case VT_R8:
    case VT_DATE:
      return &ffi_type_double;
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN:
    case VT_LPSTR:
    case VT_LPWSTR:
    case VT_INT_PTR:
    case VT_UINT_PTR:
      return &ffi_type_pointer;
    case VT_VARIANT:
      return VariantFfiType();
    case VT_DECIMAL:
      return DecimalFfiType();
    default:
      return nullptr;
  }
}

std::optional<ArgPlan> PlanOf(const LibraryModel &library, const ELEMDESC &param) {
  const USHORT flags = param.paramdesc.wParamFlags;
  // A parameter with neither direction flag counts as input; only [out] without [in] makes input
  // false. The default is taken only under its flag.
  ArgPlan plan{ArgKind::kValue,
               VT_EMPTY,
               GUID_NULL,
               (flags & PARAMFLAG_FHASDEFAULT) ? param.paramdesc.pparamdescex : nullptr,
               (flags & (PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT)) != 0,
               (flags & PARAMFLAG_FIN) || !(flags & PARAMFLAG_FOUT)};
  const TYPEDESC &type = param.tdesc;
  if (type.vt == VT_VARIANT) {
    plan.kind = ArgKind::kVariant;
    plan.vt = VT_VARIANT;
    return plan;
  }
  // Comes before the general pointer case, which would make a VARIANT* a kReference.
  if (type.vt == VT_PTR && type.lptdesc->vt == VT_VARIANT) {
    plan.kind = (flags & PARAMFLAG_FRETVAL) ? ArgKind::kRetval : ArgKind::kVariantRef;
    plan.vt = VT_VARIANT;
    return plan;
  }
  // The type is tried as a whole first, since an interface pointer is itself a VT_PTR. Only a
  // pointer that is no value on its own is looked through, by one level.
  auto resolved = ResolveValue(library, type);
  if (resolved && resolved->interfacePointer) {
    plan.kind = ArgKind::kInterface;
  } else if (!resolved && type.vt == VT_PTR) {
    resolved = ResolveValue(library, *type.lptdesc);
    plan.kind = (flags & PARAMFLAG_FRETVAL) ? ArgKind::kRetval : ArgKind::kReference;
  } else if (resolved && (flags & PARAMFLAG_FLCID)) {
    plan.kind = ArgKind::kLocale;
  }
  if (!resolved || !FfiTypeOf(resolved->vt)) return std::nullopt;
  plan.vt = resolved->vt;
  plan.iid = resolved->iid;
  return plan;
}

// For the pointer kinds plan.vt names what is pointed to, not what is passed: a long* has VT_I4
// but travels as a pointer.
ffi_type *FfiTypeOf(const ArgPlan &plan) {
  switch (plan.kind) {
    case ArgKind::kValue:
    case ArgKind::kVariant:
      return FfiTypeOf(plan.vt);
    case ArgKind::kLocale:
      return &ffi_type_uint32;
    default:
      return &ffi_type_pointer;
  }
}

// How the typed call loads a value that libffi is told to pass as this
// type; none for floating point and structures.
std::optional<WordLoad> WordLoadOf(const ffi_type *type) {
  // Compared by address because DECIMAL is FFI_TYPE_STRUCT too; it falls to the default and gets
  // no load.
  if (type == VariantFfiType()) return WordLoad::kVariant;
  switch (type->type) {
    case FFI_TYPE_SINT8:
      return WordLoad::kSigned8;
    case FFI_TYPE_UINT8:
      return WordLoad::kUnsigned8;
    case FFI_TYPE_SINT16:
      return WordLoad::kSigned16;
    case FFI_TYPE_UINT16:
      return WordLoad::kUnsigned16;
    case FFI_TYPE_SINT32:
      return WordLoad::kSigned32;
    case FFI_TYPE_UINT32:
      return WordLoad::kUnsigned32;
    case FFI_TYPE_SINT64:
    case FFI_TYPE_UINT64:
    case FFI_TYPE_POINTER:
      return WordLoad::kWhole;
    default:
      return std::nullopt;
  }
}

DirectSource DirectSourceOf(const ArgPlan &plan) {
  switch (plan.kind) {
    case ArgKind::kInterface:
      // Another interface must be asked for and released after the call, which takes a frame.
      return IsBaseInterface(plan.iid) ? DirectSource::kExact : DirectSource::kNone;
    case ArgKind::kVariant:
      return DirectSource::kVariant;
    case ArgKind::kVariantRef:
      return DirectSource::kVariantPointer;
    case ArgKind::kReference:
      return DirectSource::kReference;
    case ArgKind::kRetval:
      return DirectSource::kRetval;
    case ArgKind::kLocale:
      return DirectSource::kLocale;
    default:
      return DirectSource::kExact;
  }
}

// The typed call of a member that returns an HRESULT and takes words and
// VARIANTs alone, decided from what libffi is told about the parameters.
void PlanTypedCall(CallDescription &call) {
  if (call.returnType != VT_HRESULT) return;
  // An HRESULT member taking a long, a VARIANT and a [retval] BSTR* comes to 3 words and 1
  // VARIANT.
  std::size_t words = 1, variants = 0, retvals = 0;  // the instance is a word
  bool direct = true;
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    const ArgPlan &plan = call.args[i];
    // Offset by one because ffiTypes starts with the instance.
    const auto load = WordLoadOf(call.ffiTypes[i + 1]);
    // Leaves call.typed null, so the member goes through libffi.
    if (!load) return;
    if (*load == WordLoad::kVariant)
      ++variants;
    else
      ++words;
    const DirectSource source = DirectSourceOf(plan);
    direct = direct && source != DirectSource::kNone;
    retvals += source == DirectSource::kRetval;
    call.typedParams.push_back({*load, source, plan.vt, plan.defaultValue != nullptr});
  }
  call.typed = TypedCallerFor(words, variants);
  call.direct = call.typed && direct && retvals <= 1;  // the call without a frame has storage for one result
  if (!call.typed) call.typedParams.clear();
}

std::optional<VARTYPE> ReturnTypeOf(const LibraryModel &library, const TYPEDESC &type) {
  if (type.vt == VT_HRESULT || type.vt == VT_VOID) return type.vt;
  const auto resolved = ResolveValue(library, type);
  // Aggregates come back through hidden pointers that no member of ours uses.
  if (!resolved || resolved->vt == VT_VARIANT || resolved->vt == VT_DECIMAL) return std::nullopt;
  return resolved->vt;
}

ffi_abi AbiOf(CALLCONV callconv) {
#if defined(__i386__)
  // On 32-bit x86 a stdcall callee removes its own arguments from the stack, so the default
  // convention would unbalance it.
  if (callconv == CC_STDCALL) return FFI_STDCALL;
#endif
  (void)callconv;
  return FFI_DEFAULT_ABI;
}

std::shared_ptr<const CallDescription> Build(const LibraryModel &library, const FuncModel &func) {
  auto call = std::make_shared<CallDescription>();
  call->slot = func.slot;
  call->ffiTypes.push_back(&ffi_type_pointer);
  const auto returnType = ReturnTypeOf(library, func.desc.elemdescFunc.tdesc);
  const CALLCONV callconv = func.desc.callconv;
  if (!returnType || (callconv != CC_STDCALL && callconv != CC_CDECL)) {
    call->status = DISP_E_BADVARTYPE;
    return call;
  }
  call->returnType = *returnType;
  for (std::size_t i = 0; i < func.params.size(); ++i) {
    const auto plan = PlanOf(library, func.params[i]);
    if (!plan) {
      call->status = DISP_E_BADVARTYPE;
      return call;
    }
    call->args.push_back(*plan);
    call->ffiTypes.push_back(FfiTypeOf(*plan));
    // A locale goes in neither place, as callers do not pass it. For (a, [lcid] b, c, [retval] d),
    // passed is {0, 2} and retval is 3.
    if (plan->kind == ArgKind::kRetval)
      call->retval = static_cast<int>(i);
    else if (plan->kind != ArgKind::kLocale)
      call->passed.push_back(static_cast<unsigned>(i));
  }
  ffi_type *returns = *returnType == VT_VOID ? &ffi_type_void : FfiTypeOf(*returnType);
  // The cif keeps the pointer to the ffiTypes array, so that vector must not grow or be replaced
  // afterwards.
  if (ffi_prep_cif(&call->cif, AbiOf(callconv), static_cast<unsigned>(call->ffiTypes.size()), returns,
                   call->ffiTypes.data()) != FFI_OK)
    call->status = E_FAIL;
  else
    PlanTypedCall(*call);
  return call;
}

const CallDescription &Built(const LibraryModel &library, const FuncModel &func) {
  const std::lock_guard<std::mutex> lock(func.callLock);
  // A thread that waited for the lock finds callOwner set and shares that description, whose
  // address stays valid while callOwner holds it.
  if (!func.callOwner) func.callOwner = Build(library, func);
  return *func.callOwner;
}
}  // namespace

const CallDescription &BuildCallDescription(const LibraryModel &library, const TypeModel::MemberKey &key) {
  const CallDescription &built = Built(library, *key.func);
  // Pairs with the acquire load in CallDescriptionOf: a thread that sees the pointer also sees the
  // finished description.
  key.call.built.store(&built, std::memory_order_release);
  return built;
}

}  // namespace qx::platform::typelib
