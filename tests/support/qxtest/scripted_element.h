// A native element for the driver's and extender's tests: a dispatch object
// with named members, each answering a fixed value, itself, or a fixed
// failure with an exception record. Puts replace the value; every call is
// kept. It may also answer the optional name-lookup interface, which knows
// names of its own.
#pragma once
#include <oaidl.h>

#include <vector>

#include "qxcom/object.h"
#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qxOpenAppHook::testing {

// The element's own names.
struct ElementDispatch : IDispatch {
  using Primary = IDispatch;
  static void *Find(ElementDispatch *self, REFIID iid) noexcept;

  struct Member {
    qx::com::WString name;
    qx::com::Variant value;
    bool answersItself = false;
    HRESULT failure = S_OK;
    qx::com::WString failureDescription;
  };
  struct Call {
    DISPID dispId;
    WORD flags;
    std::vector<qx::com::Variant> arguments;  // as passed, last argument first
    std::vector<DISPID> named;
  };

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **typeInfo) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID,
                                          DISPID *dispIds) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispId, REFIID, LCID, WORD flags, DISPPARAMS *params,
                                   VARIANT *result, EXCEPINFO *exception, UINT *) override;

  std::vector<Member> members;
  std::vector<Call> calls;
  int ownLookups = 0;
  HRESULT everyCallFailure = S_OK;
};

// The optional name-lookup interface {83770BBA-A4BB-4010-A703-BC6921D67233}:
// IDispatch's layout, of which only the name lookup is used.
struct ElementNameLookup : IDispatch {
  using Primary = IDispatch;
  static void *Find(ElementNameLookup *self, REFIID iid) noexcept;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID,
                                          DISPID *dispIds) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                   UINT *) override {
    return E_NOTIMPL;
  }

  bool answered = false;
  std::vector<std::pair<qx::com::WString, DISPID>> aliases;
};

class ScriptedElement
    : public qx::com::ComObject<qx::com::MultiThreaded, ElementDispatch, ElementNameLookup> {
 public:
  static constexpr DISPID kFirstDispId = 100;

  ScriptedElement() = default;

  DISPID Add(qx::com::WString name, qx::com::Variant value);
  DISPID AddItself(qx::com::WString name);
  DISPID AddFailing(qx::com::WString name, HRESULT failure, qx::com::WString description);
  // A name that only the name-lookup interface knows; the element answers
  // that interface from now on.
  void AddLookupAlias(qx::com::WString name, DISPID dispId);

  // What a page script does to the element: a new value, or a member that
  // fails from now on as AddFailing's do.
  void Set(DISPID dispId, qx::com::Variant value);
  void Fail(DISPID dispId, HRESULT failure, qx::com::WString description);
  // From now on every call answers this code itself, without an exception
  // record, as the proxy of an element whose page went away does; names are
  // still found.
  void FailEveryCall(HRESULT failure) noexcept { everyCallFailure = failure; }

  const qx::com::Variant &ValueOf(DISPID dispId) const;
  const std::vector<Call> &Calls() const noexcept { return calls; }
  int OwnLookups() const noexcept { return ownLookups; }
  IDispatch *AsDispatch() noexcept { return static_cast<ElementDispatch *>(this); }
};

}  // namespace qxOpenAppHook::testing
