/*
 * Makes a member call straight from the caller's DISPPARAMS. AllPositional first turns away calls
 * that need binding; one pass over the parameter plans then fills two separate runs, words and
 * VARIANT pointers, with DirectWord converting the arguments passed as words. A plan that does not
 * fit returns nothing before the member is entered, so the caller can still make the call another
 * way.
 */
#include "typelib/direct_call.h"

#include "typelib/argument_values.h"
#include "typelib/call_result.h"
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

// The word an argument passes for its parameter, when it needs no frame.
std::optional<Word> DirectWord(const ArgPlan &plan, WordLoad load, VARIANT &arg) {
  switch (plan.kind) {
    case ArgKind::kInterface:
      // Another interface would take a QueryInterface and a reference to release afterwards, which
      // needs a frame.
      if (!IsBaseInterface(plan.iid)) return std::nullopt;
      [[fallthrough]];
    case ArgKind::kValue:
      if (const void *value = ExactValue(arg, plan.vt)) return LoadWord(value, load);
      return std::nullopt;
    case ArgKind::kVariantRef:
      return reinterpret_cast<Word>(arg.vt == (VT_VARIANT | VT_BYREF) ? arg.pvarVal : &arg);
    case ArgKind::kReference:
      // The member may write through this pointer, so the storage must have exactly the
      // parameter's type.
      if (arg.vt == (plan.vt | VT_BYREF)) return reinterpret_cast<Word>(arg.byref);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}
}  // namespace

std::optional<HRESULT> TryDirectCall(const CallDescription &call, INVOKEKIND kind, void *instance,
                                     const DISPPARAMS &params, VARIANT *result, EXCEPINFO *exception) {
  if (!call.typed || !AllPositional(call, kind, params)) return std::nullopt;
  TypedArguments args;
  std::size_t words = 0, variants = 0;
  args.words[words++] = reinterpret_cast<Word>(instance);
  VARIANT retval;
  retval.vt = VT_EMPTY;
  UINT next = params.cArgs;  // the positional arguments come last first
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    const ArgPlan &plan = call.args[i];
    if (plan.kind == ArgKind::kRetval) {
      if (static_cast<int>(i) != call.retval) return std::nullopt;  // one storage serves one alone
      args.words[words++] = reinterpret_cast<Word>(RetvalStorage(plan, retval));
      continue;
    }
    if (plan.kind == ArgKind::kLocale) {
      args.words[words++] = LOCALE_USER_DEFAULT;
      continue;
    }
    // Retval and locale parameters use up no argument. With cArgs 3, the first parameter that does
    // reads rgvarg[2] and the last rgvarg[0], where a property put has its value.
    VARIANT &arg = params.rgvarg[--next];
    // The default has to be copied into a temporary, which the frame path does.
    if (plan.defaultValue && IsMissing(arg)) return std::nullopt;
    if (plan.kind == ArgKind::kVariant) {
      args.variants[variants++] = &arg;
      continue;
    }
    const std::optional<Word> word = DirectWord(plan, call.loads[i], arg);
    if (!word) return std::nullopt;
    args.words[words++] = *word;
  }
  const HRESULT returned = call.typed(VtableSlot(instance, call.slot), args);
  return FinishCall(call, returned, call.retval >= 0 ? &retval : nullptr, result, exception);
}

}  // namespace qx::platform::typelib
