// Test objects built from the framework's templates: a combo box over the
// host's combo box interfaces whose members run the usual action steps, and
// objects over the tests' own interfaces for the dispatch cases.
#pragma once
#include "dispatch_fixture.h"
#include "framework/dispatch/dispatch_multi_impl.h"
#include "framework/errors/guarded_member.h"
#include "framework/extender/ctrl_extender.h"
#include "qxcombobox.h"

namespace qxOpenAppHook::testing {

// An extender with no dual interfaces, for the extender's own operations.
class TestControl : public CqxOpenAppCtrlExtender {
 public:
  using CqxSyntaxItem::LogAction;
};

class TestComboBox
    : public CqxOpenAppCtrlExtender,
      public DualInterfaces<TestComboBox, IqxControlDropDown, IqxControlCombo, IqxControlComboBox> {
 public:
  TestComboBox() : DualInterfaces(this) {}

  // IqxControlDropDown: opening clicks the control, the way a drop-down
  // action does.
  HRESULT STDMETHODCALLTYPE OpenDropDown() override;
  HRESULT STDMETHODCALLTYPE CloseDropDown() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_wIsDropDownOpen(VARIANT_BOOL *open) override;
  // IqxControlCombo: the element's "value".
  HRESULT STDMETHODCALLTYPE get_wText(BSTR *text) override;
  // IqxControlComboBox
  HRESULT STDMETHODCALLTYPE SelectItem(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_wItemCount(LONG *count) override;
  HRESULT STDMETHODCALLTYPE get_wItem(LONG index, BSTR *text) override;
  HRESULT STDMETHODCALLTYPE get_wSelectedIndex(LONG *index) override;

  int opened = 0;
};

// The tests' interfaces share DISPID 1; the undescribed one is in no library.
class SharedDispIdObject
    : public CqxOpenAppCtrlExtender,
      public DualInterfaces<SharedDispIdObject, IqxTestUndescribed, IqxTestLeastDerived, IqxTestMostDerived> {
 public:
  static constexpr LONG kLeastDerived = 1, kMostDerived = 2;

  SharedDispIdObject() : DualInterfaces(this) {}

  HRESULT STDMETHODCALLTYPE Undescribed() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Which(LONG *which) override;
  HRESULT STDMETHODCALLTYPE OnlyLeastDerived(LONG *value) override;
  HRESULT STDMETHODCALLTYPE MostDerivedWhich(LONG *which) override;
};

class UndescribedObject : public CqxOpenAppCtrlExtender,
                          public DualInterfaces<UndescribedObject, IqxTestUndescribed> {
 public:
  UndescribedObject() : DualInterfaces(this) {}
  HRESULT STDMETHODCALLTYPE Undescribed() override { return S_OK; }
};

}  // namespace qxOpenAppHook::testing
