#include "typelib/frame_call.h"

#include <cstring>
#include <memory>

#include "qxcom/result.h"
#include "typelib/argument_binding.h"
#include "typelib/argument_values.h"
#include "typelib/call_frame.h"
#include "typelib/call_result.h"
#include "typelib/vtable_slot.h"

namespace qx::platform::typelib {

namespace {
// Coerces an argument to vt, unless it already is one (or a reference to
// one); answers where the value is.
HRESULT CoercedValue(const VARIANT &arg, VARTYPE vt, VARIANT &temp, void **value) {
  VARIANT &source = const_cast<VARIANT &>(arg);
  if ((*value = ExactValue(source, vt))) return S_OK;
  HRESULT hr = S_OK;
  if (source.vt & VT_BYREF) {
    hr = VariantCopyInd(&temp, &source);
    if (SUCCEEDED(hr)) hr = VariantChangeType(&temp, &temp, 0, vt);
  } else {
    hr = VariantChangeType(&temp, &source, 0, vt);
  }
  *value = ValueAddress(temp, vt);
  return hr;
}

HRESULT PrepareArgument(const ArgPlan &plan, VARIANT *arg, CallFrame::Slot &slot, void *&value) {
  switch (plan.kind) {
    case ArgKind::kValue:
      return CoercedValue(*arg, plan.vt, slot.temp, &value);
    case ArgKind::kInterface: {
      void *coerced = nullptr;
      QX_RETURN_IF_FAILED(CoercedValue(*arg, plan.vt, slot.temp, &coerced));
      auto *object = *static_cast<IUnknown **>(coerced);
      slot.pointer = object;
      if (object && !IsBaseInterface(plan.iid)) {
        if (FAILED(object->QueryInterface(plan.iid, &slot.pointer))) return DISP_E_TYPEMISMATCH;
        slot.acquired = static_cast<IUnknown *>(slot.pointer);
      }
      value = &slot.pointer;
      return S_OK;
    }
    case ArgKind::kVariant:
      value = arg;
      return S_OK;
    case ArgKind::kVariantRef:
      slot.pointer = arg->vt == (VT_VARIANT | VT_BYREF) ? arg->pvarVal : arg;
      value = &slot.pointer;
      return S_OK;
    case ArgKind::kReference:
      if (arg->vt == (plan.vt | VT_BYREF)) {
        slot.pointer = arg->byref;
      } else if (arg->vt & VT_BYREF) {
        // Storage of another type cannot receive what the member writes.
        return DISP_E_TYPEMISMATCH;
      } else if (plan.input) {
        // A copy, so that what the member writes leaves the caller's argument alone.
        QX_RETURN_IF_FAILED(VariantChangeType(&slot.temp, arg, 0, plan.vt));
        slot.pointer = ValueAddress(slot.temp, plan.vt);
      } else {
        // An empty value for [out] alone: the member overwrites it without freeing.
        slot.temp.vt = plan.vt;
        slot.temp.llVal = 0;
        slot.pointer = ValueAddress(slot.temp, plan.vt);
      }
      value = &slot.pointer;
      return S_OK;
    default:
      return E_UNEXPECTED;
  }
}

// The argument a parameter gets when the caller leaves it out: its default
// value, or "missing" for an optional VARIANT. A required one left out makes
// the count short, whether the others came by name or not.
HRESULT MissingArgument(const ArgPlan &plan, CallFrame::Slot &slot, VARIANT **arg) {
  if (plan.defaultValue) {
    QX_RETURN_IF_FAILED(VariantCopy(&slot.temp, &plan.defaultValue->varDefaultValue));
  } else if (plan.optional && (plan.kind == ArgKind::kVariant || plan.kind == ArgKind::kVariantRef)) {
    slot.temp.vt = VT_ERROR;
    slot.temp.scode = DISP_E_PARAMNOTFOUND;
  } else {
    return DISP_E_BADPARAMCOUNT;
  }
  *arg = &slot.temp;
  return S_OK;
}

HRESULT Fail(HRESULT hr, int source, UINT *argError) {
  if (argError && source != kNoArgument) *argError = static_cast<UINT>(source);
  return hr;
}

// A value the member returned directly, as libffi widened it.
void StoreReturned(VARTYPE vt, const ffi_arg &returned, VARIANT *result) {
  VARIANT value;
  VariantInit(&value);
  value.vt = vt;
  switch (vt) {
    case VT_R4:
      std::memcpy(&value.fltVal, &returned, sizeof(float));
      break;
    case VT_R8:
    case VT_DATE:
      std::memcpy(&value.dblVal, &returned, sizeof(double));
      break;
    case VT_I1:
    case VT_I2:
    case VT_BOOL:
    case VT_I4:
    case VT_INT:
    case VT_ERROR:
      value.llVal = static_cast<ffi_sarg>(returned);
      break;
    default:
      value.ullVal = returned;
  }
  if (result)
    *result = value;
  else
    (void)VariantClear(&value);  // an owned string or interface nobody asked for
}

// The prepared values (libffi's argument addresses) as the typed call takes them.
TypedArguments TypedArgumentsOf(const CallDescription &call, void *const *values) {
  TypedArguments args;
  std::size_t words = 0, variants = 0;
  args.words[words++] = reinterpret_cast<Word>(*static_cast<void *const *>(values[0]));
  for (std::size_t i = 0; i < call.typedParams.size(); ++i) {
    const WordLoad load = call.typedParams[i].load;
    if (load == WordLoad::kVariant)
      args.variants[variants++] = static_cast<const VARIANT *>(values[i + 1]);
    else
      args.words[words++] = LoadWord(values[i + 1], load);
  }
  return args;
}

// The member's own result: its HRESULT, or S_OK with a value of another
// type stored in result.
HRESULT CallSlot(const CallDescription &call, void *instance, void **values, VARIANT *result) {
  void *self = instance;
  values[0] = &self;
  const AnyFunction slot = VtableSlot(instance, call.slot);
  if (call.typed) return call.typed(slot, TypedArgumentsOf(call, values));
  ffi_arg returned = 0;
  ffi_call(const_cast<ffi_cif *>(&call.cif), slot, &returned, values);
  if (call.returnType == VT_HRESULT) return static_cast<HRESULT>(static_cast<ffi_sarg>(returned));
  if (call.returnType != VT_VOID) StoreReturned(call.returnType, returned, result);
  return S_OK;
}
}  // namespace

HRESULT CallThroughFrame(const CallDescription &call, INVOKEKIND kind, void *instance,
                         const DISPPARAMS &params, VARIANT *result, EXCEPINFO *exception, UINT *argError) {
  const std::size_t count = call.args.size();
  int inlineSources[kInlineParams];
  const std::unique_ptr<int[]> heapSources(count > kInlineParams ? new int[count] : nullptr);
  int *sources = count > kInlineParams ? heapSources.get() : inlineSources;
  QX_RETURN_IF_FAILED(BindArguments(call, kind, params, sources, argError));

  CallFrame frame(count);
  for (std::size_t i = 0; i < count; ++i) {
    const ArgPlan &plan = call.args[i];
    CallFrame::Slot &slot = frame[i];
    if (plan.kind == ArgKind::kRetval) {
      slot.pointer = RetvalStorage(plan.vt, slot.temp);
      frame.Value(i) = &slot.pointer;
      continue;
    }
    if (plan.kind == ArgKind::kLocale) {
      slot.temp.vt = VT_I4;
      slot.temp.lVal = LOCALE_USER_DEFAULT;
      frame.Value(i) = &slot.temp.lVal;
      continue;
    }
    VARIANT *arg = sources[i] == kNoArgument ? nullptr : &params.rgvarg[sources[i]];
    if (!arg || (IsMissing(*arg) && plan.defaultValue)) {
      QX_RETURN_IF_FAILED(MissingArgument(plan, slot, &arg));
    }
    const HRESULT prepared = PrepareArgument(plan, arg, slot, frame.Value(i));
    if (FAILED(prepared)) return Fail(prepared, sources[i], argError);
  }
  const HRESULT returned = CallSlot(call, instance, frame.Values(), result);
  VARIANT *retval = call.retval >= 0 ? &frame[static_cast<std::size_t>(call.retval)].temp : nullptr;
  return FinishCall(call, returned, retval, result, exception);
}

}  // namespace qx::platform::typelib
