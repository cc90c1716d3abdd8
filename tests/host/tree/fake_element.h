// A stand-in for a page element behind a node: it knows one member,
// "tagName" (DISPID 7), whose value is its tag.
#pragma once
#include <oleauto.h>

#include <string>

#include "qxcom/object.h"
#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qx::host::testing {

// Answers late-bound calls the way a script engine makes them: GetIDsOfNames turns the one known
// name into its DISPID, and Invoke returns the tag for that DISPID. The tag is fixed when the
// object is made. No type information is offered, so callers have to go through the name.
class FakeElement : public qx::com::ComObject<qx::com::MultiThreaded, IDispatch> {
 public:
  static constexpr DISPID kTagName = 7;

  explicit FakeElement(qx::com::WString tag) : tag_(std::move(tag)) {}

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return DISP_E_BADINDEX; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID, DISPID *ids) override {
    // Exactly one name is accepted, so a request that also lists argument names fails. The
    // comparison is case-sensitive: "TagName" is unknown.
    if (count != 1 || qx::com::WStringView(names[0]) != OLESTR("tagName")) return DISP_E_UNKNOWNNAME;
    ids[0] = kTagName;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS *, VARIANT *result,
                                   EXCEPINFO *, UINT *) override {
    // The flag is tested as a bit, so a call that combines method and property-get is answered
    // too, while a plain method call or a put is refused.
    if (id != kTagName || !(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
    *result = qx::com::Variant::Text(tag_.c_str()).Detach();
    return S_OK;
  }

 private:
  qx::com::WString tag_;
};

}  // namespace qx::host::testing
