#include "typelib/invocation.h"

#include <memory>

#include "com/api_boundary.h"
#include "qxcom/com_ptr.h"
#include "qxcom/result.h"
#include "typelib/argument_binding.h"
#include "typelib/call_description.h"
#include "typelib/call_frame.h"

namespace qx::platform::typelib {

namespace {
// Where a value of this type sits in a VARIANT: the union, or for a
// DECIMAL the whole VARIANT.
void *ValueAddress(VARIANT &v, VARTYPE vt) {
  return vt == VT_DECIMAL ? static_cast<void *>(&v.decVal) : &v.llVal;
}

bool IsBaseInterface(REFIID iid) { return iid == GUID_NULL || iid == IID_IUnknown || iid == IID_IDispatch; }

// Coerces an argument to vt, unless it already is one (or a reference to
// one); answers where the value is.
HRESULT CoercedValue(const VARIANT &arg, VARTYPE vt, VARIANT &temp, void **value) {
  VARIANT &source = const_cast<VARIANT &>(arg);
  if (source.vt == vt) {
    *value = ValueAddress(source, vt);
    return S_OK;
  }
  if (source.vt == (vt | VT_BYREF)) {
    *value = source.byref;
    return S_OK;
  }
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

// How a caller says it leaves an argument out while passing later ones.
bool IsMissing(const VARIANT &arg) { return arg.vt == VT_ERROR && arg.scode == DISP_E_PARAMNOTFOUND; }

HRESULT Fail(HRESULT hr, int source, UINT *argError) {
  if (argError && source != kNoArgument) *argError = static_cast<UINT>(source);
  return hr;
}

// A failed member: its failure travels in the exception, with the texts of
// the error object it left for this thread.
HRESULT ReportException(HRESULT failure, EXCEPINFO *exception) {
  if (!exception) return DISP_E_EXCEPTION;
  *exception = EXCEPINFO{};
  exception->scode = failure;
  // verify under Wine: without error information the exception carries
  // only the failure code.
  qx::com::ComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.GetAddressOf()) == S_OK && info) {
    (void)info->GetSource(&exception->bstrSource);
    (void)info->GetDescription(&exception->bstrDescription);
    (void)info->GetHelpFile(&exception->bstrHelpFile);
    (void)info->GetHelpContext(&exception->dwHelpContext);
  }
  return DISP_E_EXCEPTION;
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

HRESULT Call(const LibraryModel &library, const FuncModel &func, void *instance, const DISPPARAMS &params,
             VARIANT *result, EXCEPINFO *exception, UINT *argError) {
  const CallDescription &call = CallDescriptionOf(library, func);
  QX_RETURN_IF_FAILED(call.status);
  const std::size_t count = call.args.size();
  int inlineSources[kInlineParams];
  const std::unique_ptr<int[]> heapSources(count > kInlineParams ? new int[count] : nullptr);
  int *sources = count > kInlineParams ? heapSources.get() : inlineSources;
  QX_RETURN_IF_FAILED(BindArguments(call, func.desc.invkind, params, sources, argError));

  CallFrame frame(count);
  for (std::size_t i = 0; i < count; ++i) {
    const ArgPlan &plan = call.args[i];
    CallFrame::Slot &slot = frame[i];
    if (plan.kind == ArgKind::kRetval) {
      if (plan.vt != VT_VARIANT) {
        slot.temp.vt = plan.vt;
        slot.temp.llVal = 0;  // a member that writes less than the union leaves no noise
      }
      slot.pointer =
          plan.vt == VT_VARIANT ? static_cast<void *>(&slot.temp) : ValueAddress(slot.temp, plan.vt);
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

  void *self = instance;
  frame.Values()[0] = &self;
  void *const *vtable = *static_cast<void *const *const *>(instance);
  ffi_arg returned = 0;
  ffi_call(const_cast<ffi_cif *>(&call.cif), FFI_FN(vtable[call.slot]), &returned, frame.Values());

  if (call.returnType == VT_HRESULT) {
    const auto hr = static_cast<HRESULT>(static_cast<ffi_sarg>(returned));
    if (FAILED(hr)) return ReportException(hr, exception);
  } else if (call.returnType != VT_VOID) {
    StoreReturned(call.returnType, returned, result);
  }
  if (call.retval >= 0 && result) {
    VARIANT &value = frame[static_cast<std::size_t>(call.retval)].temp;
    const VARTYPE vt = call.args[static_cast<std::size_t>(call.retval)].vt;
    if (vt == VT_DECIMAL) value.vt = VT_DECIMAL;  // the member wrote over it
    *result = value;
    VariantInit(&value);
  }
  return S_OK;
}
}  // namespace

HRESULT InvokeMember(const LibraryModel &library, const MemberScope &scope, void *instance, MEMBERID memid,
                     WORD flags, DISPPARAMS *params, VARIANT *result, EXCEPINFO *exception,
                     UINT *argError) noexcept {
  if (!instance || !params) return E_INVALIDARG;
  if (params->cNamedArgs > params->cArgs || (params->cArgs && !params->rgvarg) ||
      (params->cNamedArgs && !params->rgdispidNamedArgs))
    return E_INVALIDARG;
  const FuncModel *func = scope.Function(memid, flags);
  if (!func) return DISP_E_MEMBERNOTFOUND;
  return HResultBoundary(
      [&] { return Call(library, *func, instance, *params, result, exception, argError); });
}

}  // namespace qx::platform::typelib
