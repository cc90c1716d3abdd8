// A dispatch object for tests: its default value (DISPID_VALUE, read as a
// property) is a given value or a given failure. It lives on the stack,
// counts its references without ever deleting itself, and records the last
// call, so a test can check both the call and that no reference leaked.
#pragma once
#include <windows.h>
#include <oleauto.h>

class ValueObject final : public IDispatch {
 public:
  // Copies `value`; an object built with a failure answers it from Invoke.
  explicit ValueObject(const VARIANT &value);
  explicit ValueObject(HRESULT failure);
  ValueObject();
  ~ValueObject();
  ValueObject(const ValueObject &) = delete;
  ValueObject &operator=(const ValueObject &) = delete;

  // An object without IDispatch: QueryInterface refuses it.
  void RefuseDispatch() { answers_dispatch_ = false; }
  // Makes the default value this object itself.
  void AnswerItself();

  ULONG References() const { return references_; }
  int Invocations() const { return invocations_; }
  DISPID LastMember() const { return last_member_; }
  WORD LastFlags() const { return last_flags_; }
  UINT LastArgumentCount() const { return last_argument_count_; }
  bool LastInterfaceWasNull() const { return last_interface_null_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **ppvObject) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *pctinfo) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo **ppTInfo) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR *rgszNames, UINT cNames, LCID lcid,
                                          DISPID *rgDispId) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                   DISPPARAMS *pDispParams, VARIANT *pVarResult, EXCEPINFO *pExcepInfo,
                                   UINT *puArgErr) override;

 private:
  VARIANT value_;
  HRESULT failure_ = S_OK;
  bool answers_dispatch_ = true;
  bool answers_itself_ = false;
  ULONG references_ = 1;
  int invocations_ = 0;
  DISPID last_member_ = DISPID_UNKNOWN;
  WORD last_flags_ = 0;
  UINT last_argument_count_ = 0;
  bool last_interface_null_ = false;
};
