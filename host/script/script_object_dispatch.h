// A script object handed to a test object: an IDispatch whose members are
// the object's properties by name (exactly as the script spells them), so a
// script array reads as "length" and "0" to "n-1", a property get reads a
// property, a put writes it, and a method call calls a function property
// (DISPID_VALUE calls the object itself when it is a function). A failure in
// the script answers DISP_E_EXCEPTION with the script's error text. Once
// the script's heap is gone every call answers RPC_E_DISCONNECTED.
#pragma once
#include <duktape.h>
#include <oaidl.h>

#include <memory>
#include <vector>

#include "host/com/implementation_of.h"
#include "host/script/runtime.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"

namespace qx::host::script {

class ScriptObjectDispatch : public qx::com::ComObject<qx::com::MultiThreaded, IDispatch,
                                                       ImplementationEntry<ScriptObjectDispatch>> {
 public:
  static constexpr GUID kImplementationId = {
      0x2FF1C27D, 0x0CAB, 0x4503, {0x87, 0x12, 0x5C, 0x3C, 0x55, 0xE8, 0xE3, 0x70}};

  ScriptObjectDispatch(std::shared_ptr<HeapLink> link, unsigned id) : link_(std::move(link)), id_(id) {}
  ~ScriptObjectDispatch() override;

  // Pushes the script object, when it belongs to this context's heap.
  bool Push(duk_context *context) const;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID, DISPID *ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                                   EXCEPINFO *exception, UINT *argumentError) override;

 private:
  HRESULT LookUp(duk_context *context, const qx::com::WString &name, UINT count, DISPID *ids);
  HRESULT InvokeOnStack(duk_context *context, DISPID id, WORD flags, const DISPPARAMS &params,
                        VARIANT *result, EXCEPINFO *exception, UINT *argumentError);

  std::shared_ptr<HeapLink> link_;
  unsigned id_;
  std::vector<qx::com::WString> names_;  // DISPID n is names_[n - 1]
};

// A dispatch object over the script value at the index; empty when memory
// runs out.
qx::com::ComPtr<IDispatch> WrapScriptObject(duk_context *context, duk_idx_t index);
qx::com::ComPtr<ScriptObjectDispatch> ScriptObjectOf(IDispatch *object);
inline bool PushScriptObject(duk_context *context, const ScriptObjectDispatch &object) {
  return object.Push(context);
}

}  // namespace qx::host::script
