// Reads, writes and calls members of any dispatch object, by DISPID or by
// member name, turning every failure into a bad-result failure.
#pragma once
#include <oaidl.h>

#include "qxcom/com_ptr.h"
#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qxOpenAppHook {

class CqxDispDriver {
 public:
  CqxDispDriver() = default;
  explicit CqxDispDriver(IDispatch *dispatch);
  // The object's IDispatch; an object without one is a bad-result failure
  // with ERROR_INVALID_STATE.
  explicit CqxDispDriver(IUnknown *object);
  // A dispatch reference held directly or by reference; any other value is a
  // bad-result failure with E_INVALIDARG.
  explicit CqxDispDriver(const VARIANT &value);
  virtual ~CqxDispDriver() = default;
  CqxDispDriver(const CqxDispDriver &) = default;
  CqxDispDriver &operator=(const CqxDispDriver &) = default;

  bool IsBound() const noexcept { return static_cast<bool>(dispatch_); }
  IDispatch *Get() const noexcept { return dispatch_.Get(); }

  DISPID GetDispId(const OLECHAR *name) const;
  bool FindDispId(const OLECHAR *name, DISPID *dispId) const;

  qx::com::Variant GetProperty(DISPID dispId) const;
  CqxDispDriver GetObjectProperty(DISPID dispId) const;
  // An object's text is its "OleValue"; an empty object gives an empty text.
  qx::com::WString GetString(DISPID dispId) const;
  LONG GetInt(DISPID dispId) const;
  bool GetBool(DISPID dispId) const;
  void PutProperty(DISPID dispId, const VARIANT &value) const;
  void PutString(DISPID dispId, const qx::com::WString &value) const;
  void PutInt(DISPID dispId, LONG value) const;
  qx::com::Variant CallMethod(DISPID dispId) const;
  qx::com::Variant CallMethod(DISPID dispId, const VARIANT &argument) const;
  qx::com::Variant CallMethod(DISPID dispId, const VARIANT &argument1, const VARIANT &argument2) const;

  qx::com::Variant GetProperty(const OLECHAR *name) const;
  CqxDispDriver GetObjectProperty(const OLECHAR *name) const;
  qx::com::WString GetString(const OLECHAR *name) const;
  LONG GetInt(const OLECHAR *name) const;
  bool GetBool(const OLECHAR *name) const;
  void PutProperty(const OLECHAR *name, const VARIANT &value) const;
  void PutString(const OLECHAR *name, const qx::com::WString &value) const;
  void PutInt(const OLECHAR *name, LONG value) const;
  qx::com::Variant CallMethod(const OLECHAR *name) const;
  qx::com::Variant CallMethod(const OLECHAR *name, const VARIANT &argument) const;
  qx::com::Variant CallMethod(const OLECHAR *name, const VARIANT &argument1, const VARIANT &argument2) const;

 private:
  // A member as the calls name it: its DISPID and, when called by name, the
  // name for the failure report.
  struct Member {
    DISPID dispId;
    const OLECHAR *name;
  };
  Member Resolve(const OLECHAR *name) const;

  qx::com::Variant Invoke(Member member, WORD flags, VARIANT *arguments, UINT count, int location) const;
  qx::com::Variant Get(Member member, int location) const;
  void RequireBound(const OLECHAR *member) const;
  qx::com::Variant Converted(Member member, VARTYPE type, int getLocation, int conversionLocation) const;
  CqxDispDriver ObjectProperty(Member member) const;
  qx::com::WString String(Member member, int depth) const;
  void Put(Member member, const VARIANT &value, int location) const;
  qx::com::Variant Call(Member member, const VARIANT *arguments, UINT count, int location) const;

  qx::com::ComPtr<IDispatch> dispatch_;
};

}  // namespace qxOpenAppHook
