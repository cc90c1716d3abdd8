/*
 * Presents a COM object to Duktape scripts as a proxy, so that reading, writing or calling a
 * member becomes an IDispatch call. PushDispatchProxy makes a plain target object holding one
 * counted reference and a display path, and puts a shared handler with three traps in front of it.
 * The get and set traps look a name up with FindMemberKinds, call it through CallMember and hand
 * the outcome to SettleCall. A member that needs a call comes back from the get trap as a native
 * function carrying the target, the DISPID and the flags. The target's finalizer gives the
 * reference back.
 */
#include "host/script/dispatch_proxy.h"

#include <cstdio>
#include <cwctype>

#include "host/script/member_call.h"
#include "host/script/member_kinds.h"
#include "host/script/native_call.h"
#include "host/script/script_text.h"
#include "host/script/value_bridge.h"
#include "qxcom/query.h"
#include "qxcontrolbase.h"

namespace qx::host::script {
namespace {

using qx::com::Variant;

// The leading 0xFF byte makes each of these keys a hidden symbol in Duktape, which ordinary script
// strings cannot spell and which does not go through the proxy's traps.
constexpr const char *kObjectKey =
    "\xFF"
    "object";  // on the proxy's target: the counted IDispatch
// On the target: how messages name the object.
constexpr const char *kPathKey =
    "\xFF"
    "path";
constexpr const char *kTargetKey =
    "\xFF"
    "target";  // on the proxy and on member functions
// In the global stash: the one handler object that the proxies share.
constexpr const char *kHandlerKey =
    "\xFF"
    "proxyHandler";
// On a member function: the DISPID to invoke.
constexpr const char *kIdKey =
    "\xFF"
    "id";
// On a member function: the DISPATCH_ flags to invoke with. The literal is split because the hex
// escape would otherwise take in the "f" that follows.
constexpr const char *kFlagsKey =
    "\xFF"
    "flags";
// On a member function: the member's name, for messages.
constexpr const char *kNameKey =
    "\xFF"
    "name";

// The pointer is borrowed: the target keeps the reference. It is null once the finalizer has
// cleared it.
IDispatch *ObjectOfTarget(duk_context *context, duk_idx_t target) {
  duk_get_prop_string(context, target, kObjectKey);
  auto *object = static_cast<IDispatch *>(duk_get_pointer(context, -1));
  duk_pop(context);
  return object;
}

std::string PathOfTarget(duk_context *context, duk_idx_t target) {
  duk_get_prop_string(context, target, kPathKey);
  std::string path =
      duk_is_string(context, -1) ? DisplayText(duk_get_string(context, -1)) : std::string("object");
  duk_pop(context);
  return path;
}

// Compares one UTF-16 unit at a time, so names of different length never match.
bool SameNameIgnoringCase(const qx::com::WString &name, qx::com::WStringView wanted) {
  if (name.size() != wanted.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (std::towlower(static_cast<wint_t>(name[i])) != std::towlower(static_cast<wint_t>(wanted[i])))
      return false;
  return true;
}

// "ErrorMode" and "LogActions" of an object that answers IqxCtrlBase.
enum class BaseProperty { kNone, kErrorMode, kLogActions };
BaseProperty BasePropertyNamed(const qx::com::WString &name) {
  if (SameNameIgnoringCase(name, OLESTR("ErrorMode"))) return BaseProperty::kErrorMode;
  if (SameNameIgnoringCase(name, OLESTR("LogActions"))) return BaseProperty::kLogActions;
  return BaseProperty::kNone;
}

// A name the object does not know, or an object that is gone.
[[noreturn]] void ThrowNoMember(const std::string &path, const std::string &member, HRESULT lookup) {
  // A disconnected object gets its own message, because saying that the member is missing would
  // send the test's author looking for a misspelt name.
  if (lookup == RPC_E_DISCONNECTED)
    throw ScriptError(path + " is gone (its page was unloaded, or it left the page).");
  throw ScriptError(path + " has no member \"" + member + "\".");
}

// Puts a backslash before quotes and backslashes, so a"b comes out as "a\"b".
std::string Quoted(const std::string &text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The arguments as a script writes them, for the call's name in messages.
std::string ArgumentsText(duk_context *context, duk_idx_t count) {
  std::string text;
  for (duk_idx_t at = 0; at < count; ++at) {
    if (at) text += ", ";
    // Duktape's C API counts symbols as strings, hence the second test; a symbol ends up as "..."
    // below.
    if (duk_is_string(context, at) && !duk_is_symbol(context, at)) {
      text += Quoted(DisplayText(duk_get_string(context, at)));
    } else if (duk_is_number(context, at)) {
      char number[32];
      // Seventeen digits tell any two doubles apart, at the price that 0.1 reads
      // 0.10000000000000001. The longest result has 24 characters, so the buffer is large enough.
      std::snprintf(number, sizeof number, "%.17g", duk_get_number(context, at));
      text += number;
    } else if (duk_is_boolean(context, at)) {
      text += duk_get_boolean(context, at) ? "true" : "false";
    } else if (duk_is_null(context, at)) {
      text += "null";
    } else if (duk_is_undefined(context, at)) {
      text += "undefined";
    } else {
      text += "...";
    }
  }
  return text;
}

// Gives back the reference that PushDispatchProxy took. The key is cleared before Release, so a
// second run, or a trap reached meanwhile, finds null and not a dead pointer.
duk_ret_t Finalize(duk_context *context) {
  if (IDispatch *object = ObjectOfTarget(context, 0)) {
    duk_push_pointer(context, nullptr);
    duk_put_prop_string(context, 0, kObjectKey);
    object->Release();
  }
  return 0;
}

void PushMemberFunction(duk_context *context, duk_idx_t target, DISPID id, WORD flags,
                        const std::string &name);

// get (target, key, receiver)
duk_ret_t GetTrap(duk_context *context) {
  return Guarded(context, [&]() -> duk_ret_t {
    // Only string names can be members of a test object; any other key is looked up on the plain
    // target.
    if (!duk_is_string(context, 1) || duk_is_symbol(context, 1)) {
      duk_dup(context, 1);
      duk_get_prop(context, 0);  // the target's own answer (undefined for symbols a script asks about)
      return 1;
    }
    IDispatch *object = ObjectOfTarget(context, 0);
    const std::string path = PathOfTarget(context, 0);
    if (!object) throw ScriptError(path + " has been let go.");
    const qx::com::WString name = FromScriptText(duk_get_string(context, 1));
    const std::string member = DisplayText(duk_get_string(context, 1));
    // These two names are read through IqxCtrlBase when the object has that interface. Otherwise
    // they go on to the ordinary member lookup.
    if (const BaseProperty base = BasePropertyNamed(name); base != BaseProperty::kNone) {
      if (auto control = qx::com::TryQuery<IqxCtrlBase>(object)) {
        LONG value = 0;
        const HRESULT hr = base == BaseProperty::kErrorMode ? control->get_ErrorMode(&value)
                                                            : control->get_LogActions(&value);
        if (FAILED(hr)) throw CallFailure("Reading " + member + " of " + path + " failed.");
        duk_push_int(context, value);
        return 1;
      }
    }
    MemberKinds kinds;
    if (const HRESULT found = FindMemberKinds(object, name, kinds); FAILED(found)) {
      // What every script object has (toString, valueOf) stays reachable.
      duk_dup(context, 1);
      if (duk_has_prop(context, 0)) {
        duk_dup(context, 1);
        duk_get_prop(context, 0);
        return 1;
      }
      ThrowNoMember(path, member, found);
    }
    // With type information a plain property is read at once, while a method or a property with
    // parameters becomes a function. Without it the only way to find out is to try the read.
    const bool readNow = kinds.typed ? kinds.get : true;
    if (readNow) {
      std::vector<Variant> none;
      CallOutcome outcome;
      CallMember(context, object, kinds.id, DISPATCH_PROPERTYGET, none, outcome);
      // These three results mean that the name exists but is no argument-free property, so an
      // untyped member is then offered as a function. Any other failure is a real one and goes to
      // SettleCall.
      const bool callable = !kinds.typed && (outcome.result == DISP_E_MEMBERNOTFOUND ||
                                             outcome.result == DISP_E_BADPARAMCOUNT ||
                                             outcome.result == DISP_E_PARAMNOTOPTIONAL);
      if (!callable) {
        SettleCall(context, outcome, member, path, object);
        return 1;
      }
    }
    // An untyped member gets both flags, since nothing tells whether it is a method or a property
    // with parameters.
    const WORD flags = kinds.typed ? static_cast<WORD>((kinds.method ? DISPATCH_METHOD : 0) |
                                                       (kinds.getWithParameters ? DISPATCH_PROPERTYGET : 0))
                                   : static_cast<WORD>(DISPATCH_METHOD | DISPATCH_PROPERTYGET);
    // No flag is left for a typed member that can be neither read nor called, which means it only
    // has a setter.
    if (!flags) throw ScriptError(member + " of " + path + " can only be written.");
    PushMemberFunction(context, 0, kinds.id, flags, member);
    return 1;
  });
}

// set (target, key, value, receiver)
duk_ret_t SetTrap(duk_context *context) {
  return Guarded(context, [&]() -> duk_ret_t {
    if (!duk_is_string(context, 1) || duk_is_symbol(context, 1))
      throw ScriptError("A test object takes no symbol-named properties.");
    IDispatch *object = ObjectOfTarget(context, 0);
    const std::string path = PathOfTarget(context, 0);
    if (!object) throw ScriptError(path + " has been let go.");
    const qx::com::WString name = FromScriptText(duk_get_string(context, 1));
    const std::string member = DisplayText(duk_get_string(context, 1));
    Variant value;
    // The value is converted before the member is looked up, so a value that cannot be passed is
    // reported even for an unknown name.
    if (auto failure = ToValue(context, 2, value))
      throw ScriptError(member + " of " + path + ": " + *failure + ".");
    if (const BaseProperty base = BasePropertyNamed(name); base != BaseProperty::kNone) {
      if (auto control = qx::com::TryQuery<IqxCtrlBase>(object)) {
        Variant number;
        // The interface takes a LONG, so the value is coerced to VT_I4 first and refused if it has
        // no such form.
        if (FAILED(VariantChangeType(&number, &value, 0, VT_I4)))
          throw ScriptError(member + " takes a whole number.");
        const HRESULT hr = base == BaseProperty::kErrorMode ? control->put_ErrorMode(number.lVal)
                                                            : control->put_LogActions(number.lVal);
        if (FAILED(hr)) throw CallFailure("Writing " + member + " of " + path + " failed.");
        duk_push_true(context);
        return 1;
      }
    }
    MemberKinds kinds;
    if (const HRESULT found = FindMemberKinds(object, name, kinds); FAILED(found))
      ThrowNoMember(path, member, found);
    const bool isObject = value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN;
    // With type information and both setters present, an object is assigned by reference and a
    // number by value. If only the reference setter exists it is used for any value, and an
    // untyped member gets the plain put.
    const WORD flags = kinds.typed && kinds.putReference && (!kinds.put || isObject)
                           ? static_cast<WORD>(DISPATCH_PROPERTYPUTREF)
                           : static_cast<WORD>(DISPATCH_PROPERTYPUT);
    if (kinds.typed && !kinds.put && !kinds.putReference)
      throw ScriptError(member + " of " + path + " cannot be written.");
    std::vector<Variant> arguments;
    arguments.push_back(std::move(value));
    CallOutcome outcome;
    CallMember(context, object, kinds.id, flags, arguments, outcome);
    SettleCall(context, outcome, member, path, object);
    // SettleCall leaves the call's result on the stack, as the get trap relies on. A write has no
    // use for it, and the trap must answer true: a false answer makes the assignment a TypeError
    // in strict code.
    duk_pop(context);
    duk_push_true(context);
    return 1;
  });
}

// has (target, key)
duk_ret_t HasTrap(duk_context *context) {
  // Serves the script's "in" operator. It asks the test object alone and answers false, without an
  // error, for symbols, for an unknown name and for an object already let go.
  return Guarded(context, [&]() -> duk_ret_t {
    IDispatch *object = ObjectOfTarget(context, 0);
    bool known = false;
    if (object && duk_is_string(context, 1) && !duk_is_symbol(context, 1)) {
      MemberKinds kinds;
      known = SUCCEEDED(FindMemberKinds(object, FromScriptText(duk_get_string(context, 1)), kinds));
    }
    duk_push_boolean(context, known);
    return 1;
  });
}

// Runs when a script calls a member function. Everything it needs is on the function itself and
// "this" is not used, so a function stored in a variable still reaches its object.
duk_ret_t CallMemberFunction(duk_context *context) {
  // Read before anything else is pushed, since the arguments are what lies on the stack at entry,
  // from index 0 to count - 1.
  const duk_idx_t count = duk_get_top(context);
  return Guarded(context, [&]() -> duk_ret_t {
    duk_push_current_function(context);
    duk_get_prop_string(context, -1, kTargetKey);
    const duk_idx_t target = duk_get_top_index(context);
    // The values read stay on the stack, so the function moves one place further down with each
    // read: -2 here, then -3 and -4.
    duk_get_prop_string(context, -2, kIdKey);
    const auto id = static_cast<DISPID>(duk_get_int(context, -1));
    duk_get_prop_string(context, -3, kFlagsKey);
    const auto flags = static_cast<WORD>(duk_get_uint(context, -1));
    duk_get_prop_string(context, -4, kNameKey);
    const std::string name = DisplayText(duk_get_string(context, -1));
    IDispatch *object = ObjectOfTarget(context, target);
    const std::string path = PathOfTarget(context, target);
    if (!object) throw ScriptError(path + " has been let go.");
    // Arguments are converted in script order, and the first that fails stops the call before the
    // object sees it. Messages count from 1.
    std::vector<Variant> arguments(static_cast<size_t>(count));
    for (duk_idx_t i = 0; i < count; ++i)
      if (auto failure = ToValue(context, i, arguments[i]))
        throw ScriptError("Argument " + std::to_string(i + 1) + " of " + name + ": " + *failure + ".");
    // Messages name the whole call, for example Select("Two", 3).
    const std::string call = name + "(" + ArgumentsText(context, count) + ")";
    CallOutcome outcome;
    CallMember(context, object, id, flags, arguments, outcome);
    SettleCall(context, outcome, call, path, object);
    return 1;
  });
}

// Leaves the new function on top of the stack.
void PushMemberFunction(duk_context *context, duk_idx_t target, DISPID id, WORD flags,
                        const std::string &name) {
  // A negative index would point elsewhere after the next push, so it is made absolute first.
  target = duk_normalize_index(context, target);
  duk_push_c_function(context, CallMemberFunction, DUK_VARARGS);
  // The function refers to the target, which keeps the COM object alive while a script holds the
  // function, even after the proxy itself is gone.
  duk_dup(context, target);
  duk_put_prop_string(context, -2, kTargetKey);
  duk_push_int(context, id);
  duk_put_prop_string(context, -2, kIdKey);
  duk_push_uint(context, flags);
  duk_put_prop_string(context, -2, kFlagsKey);
  duk_push_string(context, ScriptSource(name).c_str());
  duk_put_prop_string(context, -2, kNameKey);
}

// Pushes the shared handler, making it on first use. The stash keeps it from being collected, and
// because it stores no object of its own, one handler is enough: each trap is given its target.
void PushHandler(duk_context *context) {
  duk_push_global_stash(context);
  if (!duk_get_prop_string(context, -1, kHandlerKey)) {
    duk_pop(context);
    duk_push_object(context);
    duk_push_c_function(context, GetTrap, 3);
    duk_put_prop_string(context, -2, "get");
    duk_push_c_function(context, SetTrap, 4);
    duk_put_prop_string(context, -2, "set");
    duk_push_c_function(context, HasTrap, 2);
    duk_put_prop_string(context, -2, "has");
    duk_dup_top(context);
    duk_put_prop_string(context, -3, kHandlerKey);
  }
  // Takes the stash out from below, so that exactly the handler is left on either path.
  duk_remove(context, -2);
}

}  // namespace

// Pushes one value, the proxy. The object must not be null; the caller keeps its own reference,
// and the target takes another that lasts until it is finalized.
void PushDispatchProxy(duk_context *context, IDispatch *object, const std::string &path) {
  const duk_idx_t target = duk_push_object(context);
  object->AddRef();
  duk_push_pointer(context, object);
  duk_put_prop_string(context, target, kObjectKey);
  duk_push_string(context, ScriptSource(path).c_str());
  duk_put_prop_string(context, target, kPathKey);
  duk_push_c_function(context, Finalize, 2);
  duk_set_finalizer(context, target);
  duk_dup(context, target);  // kept on the proxy too, where hidden keys bypass the traps
  PushHandler(context);
  // Consumes the handler and the copy of the target, which leaves the original target with the
  // proxy above it.
  duk_push_proxy(context, 0);
  // The swap puts the target on top, where the next call takes it as the value to store on the
  // proxy.
  duk_swap_top(context, -2);
  duk_put_prop_string(context, -2, kTargetKey);
}

// Finds the COM object behind a script value, or null for a value that is no object or has no
// target. No reference is added, so the pointer is good only while the script value keeps the
// target alive.
IDispatch *ProxiedObject(duk_context *context, duk_idx_t index) {
  if (!duk_is_object(context, index)) return nullptr;
  duk_get_prop_string(context, index, kTargetKey);
  IDispatch *object =
      duk_is_object(context, -1) && !duk_is_function(context, -1) ? ObjectOfTarget(context, -1) : nullptr;
  duk_pop(context);
  return object;
}

}  // namespace qx::host::script
