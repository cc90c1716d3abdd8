// Test objects: a combo box and a list box built from the templates over a
// scripted page, and objects over the tests' own interfaces for the
// dispatch cases.
#pragma once
#include "dispatch_fixture.h"
#include "framework/dispatch/dispatch_multi_impl.h"
#include "framework/errors/guarded_member.h"
#include "framework/extender/ctrl_extender.h"
#include "qxtest/scripted_list.h"
#include "webcontrols/templates/web_combo_box.h"
#include "webcontrols/templates/web_list_box.h"

namespace qxOpenAppHook::testing {

// An extender with no dual interfaces, for the extender's own operations.
class TestControl : public CqxOpenAppCtrlExtender {
 public:
  using CqxSyntaxItem::LogAction;
};

// A concrete combo box over the extender whose page is a ScriptedList:
// opening and closing click the control through the host, as a browser's
// drop-down is toggled, and a choice selects the option and closes the list.
class TestComboBox : public CqxWebComboBox<TestComboBox, CqxOpenAppCtrlExtender> {
 public:
  bool IsDropDownOpen() override;
  void SetDropDownOpen(bool open) override;
  qx::com::WString GetDisplayedText() override;
  LONG GetSelectedIndex() override;
  void SelectItemAt(LONG index, const qx::com::WString &caption) override;
  bool KeepsDropDownOpen() override { return list.keepsDropDownOpen; }
  void GetItemText(qx::com::WString &text, LONG index) override;
  LONG GetItemCount() override;

  ScriptedList list;
};

// A concrete list box over the extender whose page is a ScriptedList; its
// clicks go through the host's click agent over the item's rectangle, and
// the list then takes them as a browser would.
class TestListBox : public CqxWebListBox<TestListBox, CqxOpenAppCtrlExtender> {
 public:
  bool SupportsMultipleSelection() override;
  void ClickItemAt(LONG index, const qx::com::WString &caption, LONG x, LONG y, LONG shift, bool doubleClick,
                   int button) override;
  LONG GetSelectedIndex() override;
  bool IsItemSelected(LONG index) override;
  RECT GetItemRect(LONG index, const qx::com::WString &caption, bool allowScroll) override;
  void GetItemText(qx::com::WString &text, LONG index) override;
  LONG GetItemCount() override;

  ScriptedList list;
};

// The tests' interfaces share DISPID 1; the undescribed one is in no library.
class SharedDispIdObject
    : public CqxOpenAppCtrlExtender,
      public DualInterfaces<SharedDispIdObject, IqxTestUndescribed, IqxTestLeastDerived, IqxTestMostDerived> {
 public:
  static constexpr LONG kLeastDerived = 1, kMostDerived = 2;
  // What the most derived interface's member answers, and how often the
  // least derived one's of the same DISPID ran.
  HRESULT mostDerivedResult = S_OK;
  int leastDerivedCalls = 0;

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
