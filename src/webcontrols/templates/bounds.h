// A rectangle handed to scripts: four signed edges, set once, and the width
// and height they give.
#pragma once
#include <windows.h>

#include "framework/dispatch/multi_dispatch_root.h"
#include "qxbounds.h"
#include "qxcom/object.h"

namespace qxOpenAppHook {

class CqxBounds : public qx::com::ComObject<qx::com::MultiThreaded, qx::com::Chain<IqxBounds, IDispatch>> {
 public:
  CqxBounds() noexcept;

  void SetRect(const RECT &rect) noexcept { rect_ = rect; }

  // IDispatch, through the type information of IqxBounds.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override { return root_.GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo **typeInfo) override {
    return root_.GetTypeInfo(index, typeInfo);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID,
                                          DISPID *dispIds) override {
    return root_.GetIDsOfNames(names, count, dispIds);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispId, REFIID, LCID, WORD flags, DISPPARAMS *params,
                                   VARIANT *result, EXCEPINFO *exceptionInfo, UINT *argumentError) override {
    return root_.Invoke(this, dispId, flags, params, result, exceptionInfo, argumentError);
  }

  // IqxBounds
  HRESULT STDMETHODCALLTYPE get_Left(LONG *value) override { return Answer(rect_.left, value); }
  HRESULT STDMETHODCALLTYPE get_Top(LONG *value) override { return Answer(rect_.top, value); }
  HRESULT STDMETHODCALLTYPE get_Right(LONG *value) override { return Answer(rect_.right, value); }
  HRESULT STDMETHODCALLTYPE get_Bottom(LONG *value) override { return Answer(rect_.bottom, value); }
  HRESULT STDMETHODCALLTYPE get_Width(LONG *value) override {
    return Answer(rect_.right - rect_.left, value);
  }
  HRESULT STDMETHODCALLTYPE get_Height(LONG *value) override {
    return Answer(rect_.bottom - rect_.top, value);
  }

 private:
  static HRESULT Answer(LONG field, LONG *value) noexcept {
    if (!value) return E_POINTER;
    *value = field;
    return S_OK;
  }

  CMultiDispatchRoot root_;
  DispatchEntry entry_;
  RECT rect_{};
};

// A new bounds object holding rect, handed out with one reference; a
// failed host call when it cannot be made.
void CreateBounds(const RECT &rect, IDispatch **bounds);

}  // namespace qxOpenAppHook
