#include "typelib/invocation.h"

#include <memory>
#include <new>
#include <optional>

#include "com/api_boundary.h"
#include "qxcom/com_ptr.h"
#include "qxcom/result.h"
#include "typelib/argument_values.h"
#include "typelib/call_description.h"
#include "typelib/call_result.h"
#include "typelib/frame_call.h"
#include "typelib/vtable_slot.h"

namespace qx::platform::typelib {

namespace {
// Every parameter the caller passes is there, and none by name but the
// value of a property put, which is the last one.
bool AllPositional(const CallDescription &call, INVOKEKIND kind, const DISPPARAMS &params) {
  if (params.cArgs != call.passed.size()) return false;
  if (!(kind & (INVOKE_PROPERTYPUT | INVOKE_PROPERTYPUTREF))) return params.cNamedArgs == 0;
  return params.cNamedArgs == 1 && params.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
}

// The word an argument passes for its parameter, when it needs no coercion.
std::optional<Word> DirectWord(const TypedParam &param, VARIANT &arg) {
  switch (param.source) {
    case DirectSource::kVariantPointer:
      return reinterpret_cast<Word>(arg.vt == (VT_VARIANT | VT_BYREF) ? arg.pvarVal : &arg);
    case DirectSource::kReference:
      if (arg.vt != (param.vt | VT_BYREF)) return std::nullopt;
      return reinterpret_cast<Word>(arg.byref);
    default:
      if (const void *value = ExactValue(arg, param.vt)) return LoadWord(value, param.load);
      return std::nullopt;
  }
}

// The typed call made without a frame, when the caller passes every
// parameter positionally (a property put names its value alone) and each
// argument already has the parameter's type: the arguments are read where
// they are, with no binding table, no temporaries and no coercion. Nothing
// when the call needs more (a coercion, a default, a named argument, a
// wrong count): the frame path then makes it, or reports why it cannot be
// made; nothing has happened by then.
std::optional<HRESULT> TryDirectCall(const CallDescription &call, INVOKEKIND kind, void *instance,
                                     const DISPPARAMS &params, VARIANT *result, EXCEPINFO *exception) {
  if (!call.direct || !AllPositional(call, kind, params)) return std::nullopt;
  TypedArguments args;
  std::size_t words = 0, variants = 0;
  args.words[words++] = reinterpret_cast<Word>(instance);
  VARIANT retval;
  retval.vt = VT_EMPTY;
  VARIANT *next = params.rgvarg + params.cArgs;  // the positional arguments come last first
  for (const TypedParam &param : call.typedParams) {
    if (param.source == DirectSource::kRetval) {
      args.words[words++] = reinterpret_cast<Word>(RetvalStorage(param.vt, retval));
      continue;
    }
    if (param.source == DirectSource::kLocale) {
      args.words[words++] = LOCALE_USER_DEFAULT;
      continue;
    }
    VARIANT &arg = *--next;
    if (param.hasDefault && IsMissing(arg)) return std::nullopt;
    if (param.source == DirectSource::kVariant) {
      args.variants[variants++] = &arg;
      continue;
    }
    const std::optional<Word> word = DirectWord(param, arg);
    if (!word) return std::nullopt;
    args.words[words++] = *word;
  }
  const HRESULT returned = call.typed(VtableSlot(instance, call.slot), args);
  return FinishCall(call, returned, call.retval >= 0 ? &retval : nullptr, result, exception);
}
}  // namespace

HRESULT InvokeMember(const LibraryModel &library, const MemberScope &scope, void *instance, MEMBERID memid,
                     WORD flags, DISPPARAMS *params, VARIANT *result, EXCEPINFO *exception,
                     UINT *argError) noexcept {
  if (!instance || !params) return E_INVALIDARG;
  if (params->cNamedArgs > params->cArgs || (params->cArgs && !params->rgvarg) ||
      (params->cNamedArgs && !params->rgdispidNamedArgs))
    return E_INVALIDARG;
  const TypeModel::MemberKey *key = scope.Key(memid, flags);
  if (!key) return DISP_E_MEMBERNOTFOUND;
  return HResultBoundary([&]() -> HRESULT {
    const CallDescription &call = CallDescriptionOf(library, *key);
    QX_RETURN_IF_FAILED(call.status);
    if (const auto direct = TryDirectCall(call, key->invkind, instance, *params, result, exception))
      return *direct;
    return CallThroughFrame(call, key->invkind, instance, *params, result, exception, argError);
  });
}

}  // namespace qx::platform::typelib
