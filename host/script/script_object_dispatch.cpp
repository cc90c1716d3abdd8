/*
 * Lets COM callers use a script object through IDispatch. The object itself sits in a table in the
 * heap's stash under a number, and the wrapper keeps only that number and the heap link.
 * WrapScriptObject fills the slot, Push fetches the object for each use, and the destructor
 * empties the slot. GetIDsOfNames hands out DISPIDs that Invoke turns back into property names, so
 * a named member must first be looked up on the same wrapper. Property reads, writes and calls run
 * under duk_safe_call, which turns a script error into an HRESULT.
 */
#include "host/script/script_object_dispatch.h"

#include "host/script/script_text.h"
#include "host/script/value_bridge.h"

namespace qx::host::script {
namespace {

constexpr const char *kObjectsKey =
    "\xFF"
    "handedOut";

// The stash's table of script objects handed out, pushed.
void PushHandedOut(duk_context *context) {
  duk_push_global_stash(context);
  // On first use the lookup pushes undefined, which is replaced by a new table; the duplicate goes
  // into the stash at -3 and the table stays on top. Removing the stash then leaves just the
  // table, on either path.
  if (!duk_get_prop_string(context, -1, kObjectsKey)) {
    duk_pop(context);
    duk_push_object(context);
    duk_dup_top(context);
    duk_put_prop_string(context, -3, kObjectsKey);
  }
  duk_remove(context, -2);
}

// These run inside duk_safe_call, so a script error ends them without
// skipping any C++ destructor: they hold no C++ objects.
duk_ret_t HasProperty(duk_context *context, void *) {  // (object, key) -> Boolean
  // duk_safe_call gives the function a stack frame of its own arguments, so index 0 is the object
  // whatever the caller had on the stack.
  duk_push_boolean(context, duk_has_prop(context, 0));
  return 1;
}
duk_ret_t GetProperty(duk_context *context, void *) {  // (object, key) -> value
  duk_get_prop(context, 0);
  return 1;
}
duk_ret_t PutProperty(duk_context *context, void *) {  // (object, key, value)
  duk_put_prop(context, 0);
  return 0;
}
duk_ret_t CallFunction(duk_context *context, void *) {  // (function, this, arguments...) -> result
  // The function and its this value are not counted as arguments: with f, this, a and b on the
  // stack the top is 4 and two arguments are passed.
  duk_call_method(context, duk_get_top(context) - 2);
  return 1;
}

// Expects the script's error on top of the stack. The strings put into the EXCEPINFO become the
// caller's to free; a caller that passes none gets just the code.
HRESULT ScriptFailure(duk_context *context, EXCEPINFO *exception) {
  if (exception) {
    *exception = EXCEPINFO{};
    exception->scode = E_FAIL;
    exception->bstrSource = SysAllocString(OLESTR("script"));
    const qx::com::WString text = FromScriptText(duk_safe_to_string(context, -1));
    exception->bstrDescription = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  }
  return DISP_E_EXCEPTION;
}

// Pushes the caller's arguments in script order (rgvarg holds them last first).
HRESULT PushArguments(duk_context *context, const DISPPARAMS &params, UINT *argumentError) {
  // For f(a, b) rgvarg is {b, a}: i runs 1, 0, so a is pushed first. The index reported for a bad
  // argument is the one in rgvarg, not the script position.
  for (UINT i = params.cArgs; i-- > 0;) {
    if (PushValue(context, params.rgvarg[i], "argument")) {
      if (argumentError) *argumentError = i;
      return DISP_E_TYPEMISMATCH;
    }
  }
  return S_OK;
}

}  // namespace

// Emptying the slot drops the reference that kept the script object alive for the test object.
// Once the heap is gone the table went with it, and nothing is left to do.
ScriptObjectDispatch::~ScriptObjectDispatch() {
  duk_context *context = link_->context;
  if (!context) return;
  PushHandedOut(context);
  duk_del_prop_index(context, -1, id_);
  duk_pop(context);
}

bool ScriptObjectDispatch::Push(duk_context *context) const {
  if (link_->context != context) return false;
  PushHandedOut(context);
  duk_get_prop_index(context, -1, id_);
  duk_remove(context, -2);
  return true;
}

HRESULT ScriptObjectDispatch::GetTypeInfoCount(UINT *count) {
  if (!count) return E_INVALIDARG;
  *count = 0;
  // No type information is offered, so callers have to treat the members as late-bound.
  return S_OK;
}

HRESULT ScriptObjectDispatch::GetTypeInfo(UINT, LCID, ITypeInfo **info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT ScriptObjectDispatch::GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID, DISPID *ids) {
  if (!names || !ids) return E_INVALIDARG;
  if (count == 0) return S_OK;
  duk_context *context = link_->context;
  if (!context) return RPC_E_DISCONNECTED;
  for (UINT i = 1; i < count; ++i) ids[i] = DISPID_UNKNOWN;  // a script function's parameters have no names
  try {
    return LookUp(context, names[0] ? names[0] : OLESTR(""), count, ids);
  } catch (...) {
    return E_OUTOFMEMORY;  // the texts are all this allocates
  }
}

// Gives each name a lasting DISPID: names_ only grows, so an id handed out earlier keeps its
// meaning. The property must exist at the time of the lookup, inherited ones included. With more
// than one name the first still gets its id, but the answer is DISP_E_UNKNOWNNAME because the
// parameter names stay unknown.
HRESULT ScriptObjectDispatch::LookUp(duk_context *context, const qx::com::WString &name, UINT count,
                                     DISPID *ids) {
  if (!Push(context)) return RPC_E_DISCONNECTED;
  const std::string key = ToScriptText(name);
  duk_push_lstring(context, key.data(), key.size());
  const bool found =
      duk_safe_call(context, HasProperty, nullptr, 2, 1) == DUK_EXEC_SUCCESS && duk_get_boolean(context, -1);
  duk_pop(context);
  if (!found) {
    ids[0] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }
  for (size_t n = 0; n < names_.size(); ++n) {
    if (names_[n] == name) {
      // Ids start at 1 because 0 is DISPID_VALUE, which stands for the object itself.
      ids[0] = static_cast<DISPID>(n + 1);
      return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
    }
  }
  names_.push_back(name);
  ids[0] = static_cast<DISPID>(names_.size());
  return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT ScriptObjectDispatch::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                                     EXCEPINFO *exception, UINT *argumentError) {
  duk_context *context = link_->context;
  if (!context) return RPC_E_DISCONNECTED;
  static DISPPARAMS none{};
  const DISPPARAMS &given = params ? *params : none;
  if (given.cArgs && !given.rgvarg) return E_INVALIDARG;
  // InvokeOnStack returns from many places with values still on the stack; resetting the top
  // afterwards clears them on each path, also when a C++ exception ends the work.
  const duk_idx_t top = duk_get_top(context);
  HRESULT hr = E_UNEXPECTED;
  try {
    hr = InvokeOnStack(context, id, flags, given, result, exception, argumentError);
  } catch (const std::bad_alloc &) {
    hr = E_OUTOFMEMORY;  // no exception crosses the interface
  } catch (...) {
    hr = E_UNEXPECTED;
  }
  duk_set_top(context, top);
  return hr;
}

// Pushes the object, then either writes a property or reads the member and perhaps calls it. It
// leaves its values on the stack for Invoke to clear. Only ids that LookUp handed out, or
// DISPID_VALUE, are accepted.
HRESULT ScriptObjectDispatch::InvokeOnStack(duk_context *context, DISPID id, WORD flags,
                                            const DISPPARAMS &params, VARIANT *result, EXCEPINFO *exception,
                                            UINT *argumentError) {
  if (!Push(context)) return RPC_E_DISCONNECTED;
  const duk_idx_t object = duk_get_top_index(context);
  const bool named = id >= 1 && static_cast<size_t>(id) <= names_.size();
  if (!named && id != DISPID_VALUE) return DISP_E_MEMBERNOTFOUND;

  if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
    if (!named) return DISP_E_MEMBERNOTFOUND;
    if (params.cArgs != 1) return DISP_E_BADPARAMCOUNT;
    // By the rules of IDispatch a put carries its new value as the single argument named
    // DISPID_PROPERTYPUT.
    if (params.cNamedArgs != 1 || !params.rgdispidNamedArgs ||
        params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
      return DISP_E_PARAMNOTFOUND;
    duk_dup(context, object);
    duk_push_string(context, ToScriptText(names_[id - 1]).c_str());
    if (PushValue(context, params.rgvarg[0], "value")) {
      if (argumentError) *argumentError = 0;
      return DISP_E_TYPEMISMATCH;
    }
    return duk_safe_call(context, PutProperty, nullptr, 3, 0) == DUK_EXEC_SUCCESS
               ? S_OK
               : ScriptFailure(context, exception);
  }
  if (params.cNamedArgs != 0) return DISP_E_NONAMEDARGS;

  // The member's value: the object itself for DISPID_VALUE.
  if (named) {
    duk_dup(context, object);
    duk_push_string(context, ToScriptText(names_[id - 1]).c_str());
    if (duk_safe_call(context, GetProperty, nullptr, 2, 1) != DUK_EXEC_SUCCESS)
      return ScriptFailure(context, exception);
  } else {
    duk_dup(context, object);
  }
  // Callers may set the method and get flags together when they cannot tell which is meant. Then
  // arguments decide: obj.f(1) calls the function, while obj.f with no arguments reads the
  // property and returns the function itself. With the method flag alone, a function is called
  // even without arguments.
  const bool call = (flags & DISPATCH_METHOD) && duk_is_callable(context, -1) &&
                    (params.cArgs > 0 || !(flags & DISPATCH_PROPERTYGET));
  if (call) {
    duk_dup(context, object);
    if (const HRESULT hr = PushArguments(context, params, argumentError); FAILED(hr)) return hr;
    if (duk_safe_call(context, CallFunction, nullptr, static_cast<duk_idx_t>(params.cArgs) + 2, 1) !=
        DUK_EXEC_SUCCESS)
      return ScriptFailure(context, exception);
  } else if (params.cArgs != 0) {
    return (flags & DISPATCH_PROPERTYGET) ? DISP_E_BADPARAMCOUNT : DISP_E_MEMBERNOTFOUND;
  } else if (!(flags & DISPATCH_PROPERTYGET)) {
    return DISP_E_MEMBERNOTFOUND;
  }
  // A caller that wants no result still gets the read or call carried out.
  if (!result) return S_OK;
  qx::com::Variant value;
  if (ToValue(context, -1, value)) return DISP_E_TYPEMISMATCH;
  *result = value.Detach();
  return S_OK;
}

qx::com::ComPtr<IDispatch> WrapScriptObject(duk_context *context, duk_idx_t index) {
  Runtime &runtime = RuntimeOf(context);
  const unsigned id = runtime.nextObjectId++;
  auto wrapper = qx::com::MakeObject<ScriptObjectDispatch>(runtime.link, id);
  if (!wrapper) return nullptr;
  // A relative index such as -1 would point at the table once that is pushed, so it is made
  // absolute first.
  const duk_idx_t value = duk_normalize_index(context, index);
  PushHandedOut(context);
  duk_dup(context, value);
  duk_put_prop_index(context, -2, id);
  duk_pop(context);
  return qx::com::ComPtr<IDispatch>(static_cast<IDispatch *>(wrapper.Get()));
}

qx::com::ComPtr<ScriptObjectDispatch> ScriptObjectOf(IDispatch *object) {
  return ImplementationOf<ScriptObjectDispatch>(object);
}

}  // namespace qx::host::script
