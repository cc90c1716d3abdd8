// A page object for the tests: a dispatch object whose members are named
// C++ functions, so that the objects of a scripted page read and change
// one model.
#pragma once
#include <oaidl.h>

#include <functional>
#include <vector>

#include "qxcom/object.h"
#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qxOpenAppHook::testing {

class LateBound : public qx::com::ComObject<qx::com::MultiThreaded, IDispatch> {
 public:
  using Arguments = std::vector<qx::com::Variant>;  // in call order
  using Method = std::function<qx::com::Variant(const Arguments &)>;
  using Setter = std::function<void(const VARIANT &)>;

  // A property read (or a method call: the arguments go along).
  LateBound &On(qx::com::WString name, Method read, Setter write = nullptr);

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **typeInfo) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID,
                                          DISPID *dispIds) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispId, REFIID, LCID, WORD flags, DISPPARAMS *params,
                                   VARIANT *result, EXCEPINFO *, UINT *) override;

 private:
  struct Member {
    qx::com::WString name;
    Method read;
    Setter write;
  };
  std::vector<Member> members_;
};

qx::com::ComPtr<LateBound> MakeLateBound();
// A dispatch value holding object, with a reference of its own.
qx::com::Variant ObjectValue(const qx::com::ComPtr<LateBound> &object);

}  // namespace qxOpenAppHook::testing
