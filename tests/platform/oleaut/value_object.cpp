/*
 * Answers reads of a default value from a stored VARIANT, a stored failure or the object itself,
 * as the constructor and AnswerItself decide. Invoke records how it was called before it picks the
 * answer, and a failure takes precedence over the other two. References handed out by
 * QueryInterface and Invoke are counted but do not control the object's lifetime.
 */
#include "value_object.h"

ValueObject::ValueObject() { VariantInit(&value_); }

// The SDK declares the source of VariantCopy without const.
ValueObject::ValueObject(const VARIANT &value) : ValueObject() {
  VariantCopy(&value_, const_cast<VARIANT *>(&value));
}

// Invoke looks at this with FAILED, so a success code given here has no effect and the empty value
// is answered.
ValueObject::ValueObject(HRESULT failure) : ValueObject() { failure_ = failure; }

ValueObject::~ValueObject() { VariantClear(&value_); }

void ValueObject::AnswerItself() { answers_itself_ = true; }

HRESULT STDMETHODCALLTYPE ValueObject::QueryInterface(REFIID riid, void **ppvObject) {
  if (!ppvObject) return E_POINTER;
  *ppvObject = nullptr;
  // IUnknown is still answered after RefuseDispatch; only the request for IDispatch is turned
  // down.
  if (!IsEqualIID(riid, IID_IUnknown) && !(answers_dispatch_ && IsEqualIID(riid, IID_IDispatch))) {
    return E_NOINTERFACE;
  }
  *ppvObject = static_cast<IDispatch *>(this);
  AddRef();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ValueObject::GetTypeInfoCount(UINT *pctinfo) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE ValueObject::GetTypeInfo(UINT, LCID, ITypeInfo **) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE ValueObject::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE ValueObject::Invoke(DISPID dispIdMember, REFIID riid, LCID, WORD wFlags,
                                              DISPPARAMS *pDispParams, VARIANT *pVarResult, EXCEPINFO *,
                                              UINT *) {
  ++invocations_;
  last_member_ = dispIdMember;
  last_flags_ = wFlags;
  last_argument_count_ = pDispParams ? pDispParams->cArgs : 0;
  last_interface_null_ = IsEqualIID(riid, IID_NULL) != 0;
  if (FAILED(failure_)) return failure_;
  if (!pVarResult) return S_OK;
  if (answers_itself_) {
    // The result carries a reference of its own, which the caller gives back by clearing it.
    AddRef();
    V_VT(pVarResult) = VT_DISPATCH;
    V_DISPATCH(pVarResult) = this;
    return S_OK;
  }
  // VariantCopy clears its target first, so the caller must pass an initialized VARIANT.
  return VariantCopy(pVarResult, &value_);
}
