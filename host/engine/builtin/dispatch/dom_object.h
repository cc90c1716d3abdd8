// The late-bound object every page object is: names by GetIDsOfNames, calls
// by Invoke, with the standard answers to a wrong call (DISP_E_UNKNOWNNAME,
// DISP_E_MEMBERNOTFOUND for a get of a method or a put of a read-only
// property, DISP_E_BADPARAMCOUNT, DISP_E_TYPEMISMATCH with the argument's
// index, DISP_E_NONAMEDARGS, DISP_E_PARAMNOTFOUND for a put without its named
// argument). Once its page is gone every call answers RPC_E_DISCONNECTED, as
// an object of a browser process that went away does; so does an element
// taken out of the page, except to the page's own scripts, which may still
// work on it (or on one they made and have not inserted yet).
#pragma once
#include <oaidl.h>

#include <memory>

#include "host/engine/builtin/dispatch/members.h"
#include "host/engine/builtin/page_model.h"
#include "qxcom/object.h"
#include "qxcom/variant.h"

namespace qx::host::engine::builtin {

class DomObject : public qx::com::ComObject<qx::com::MultiThreaded, IDispatch> {
 public:
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID,
                                          DISPID *ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS *params,
                                   VARIANT *result, EXCEPINFO *exception, UINT *argumentError) override;

 protected:
  explicit DomObject(std::shared_ptr<PageModel> page) : page_(std::move(page)) {}

  // The object stands for nothing the caller may reach any more.
  virtual bool Disconnected() const { return page_->Gone(); }
  virtual bool Answers(Member member) const = 0;
  virtual HRESULT Get(Member member, qx::com::Variant &value) = 0;
  virtual HRESULT Put(Member member, const VARIANT &value) { return DISP_E_MEMBERNOTFOUND; }
  // Arguments in the order a script writes them, already of their types.
  virtual HRESULT Call(Member member, const VARIANT *arguments, qx::com::Variant &value) {
    return DISP_E_MEMBERNOTFOUND;
  }

  PageModel &Page() const { return *page_; }
  const std::shared_ptr<PageModel> &SharedPage() const { return page_; }

 private:
  HRESULT InvokeMember(const MemberInfo &member, WORD flags, const DISPPARAMS &params, VARIANT *result,
                       UINT *argumentError);

  std::shared_ptr<PageModel> page_;
};

}  // namespace qx::host::engine::builtin
