#include "webcontrols/presto/opera_control_list_box.h"

#include "host_tree.h"
#include "qxidentifiers.h"
#include "webcontrols/select/select_options.h"
#include "webcontrols/select/type_extension.h"
#include "webcontrols/templates/click_agent.h"
#include "webcontrols/templates/guarded.h"
#include "webcontrols/templates/list_box_failures.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;

enum : int {
  kLocationOperaObject = 5621,
  kLocationElementWindow = 5622,
  kLocationItemProvider = 5623,
};

}  // namespace

HRESULT CqxOperaControlListBox::get_wItemBounds(VARIANT item, IDispatch **bounds) {
  if (!bounds) return E_POINTER;
  *bounds = nullptr;
  return GuardedMemberOf(this, [&] {
    PrepareRead();
    const CqxDispDriver operaObject = VisibleOperaObject();
    qx::com::WString caption;
    const LONG index = FindItem(item, caption);
    CreateBounds(OptionListRect(index, caption, operaObject), bounds);
    return S_OK;
  });
}

RECT CqxOperaControlListBox::GetItemRect(LONG index, const qx::com::WString &caption, bool) {
  return OptionListRect(index, caption, VisibleOperaObject());
}

RECT CqxOperaControlListBox::OptionListRect(LONG index, const qx::com::WString &caption,
                                            const CqxDispDriver &operaObject) {
  RECT rect = GetOptionScreenRect(index, caption, ElementWindow(), operaObject);
  OffsetRect(&rect, -operaObject.GetInt(OLESTR("ScreenLeft")), -operaObject.GetInt(OLESTR("ScreenTop")));
  return rect;
}

bool CqxOperaControlListBox::SupportsMultipleSelection() {
  return GetNativeDriver().GetBool(OLESTR("multiple"));
}

LONG CqxOperaControlListBox::GetSelectedIndex() { return GetNativeDriver().GetInt(OLESTR("selectedIndex")); }

bool CqxOperaControlListBox::IsItemSelected(LONG index) {
  return OptionOf(GetNativeDriver(), index).GetBool(OLESTR("selected"));
}

void CqxOperaControlListBox::GetItemText(qx::com::WString &text, LONG index) {
  text = OptionTextOf(GetNativeDriver(), index);
}

LONG CqxOperaControlListBox::GetItemCount() { return OptionCountOf(GetNativeDriver()); }

void CqxOperaControlListBox::ClickItemAt(LONG index, const qx::com::WString &caption, LONG x, LONG y,
                                         LONG shift, bool doubleClick, int button) {
  const bool disabled = OptionOf(GetNativeDriver(), index).GetBool(OLESTR("disabled"));
  CheckListItemClick(caption, disabled, kNoPoint, kNoPoint, 0, 0);
  const CqxDispDriver operaObject = VisibleOperaObject();
  const HWND window = ElementWindow();
  const RECT item = GetOptionScreenRect(index, caption, window, operaObject);
  CheckListItemClick(caption, false, x, y, item.right - item.left, item.bottom - item.top);
  ComPtr<IqxWin32CtrlStdActionsWindow> provider(
      qx::com::CreateObject<COptionRectProvider>(window, operaObject, item));
  if (!provider) throw CqxBadHRInvokeException(E_OUTOFMEMORY, kLocationItemProvider);
  ClickWithAgent(CreateClickAgent(GetNodeKey(), provider.Get()).Get(), button, doubleClick, x, y, shift);
}

CqxDispDriver CqxOperaControlListBox::VisibleOperaObject() {
  CqxDispDriver operaObject = TypeExtensionOf(*this, qx::contract::kOperaType, kLocationOperaObject);
  (void)operaObject.CallMethod(OLESTR("MakeVisible"), Variant::Int(0), Variant::Int(0));
  return operaObject;
}

HWND CqxOperaControlListBox::ElementWindow() {
  ComPtr<IqxNodeWindow> shown = GetNodeObjectOrThrow().Query<IqxNodeWindow>();
  HWND window = nullptr;
  HRESULT hr = shown ? shown->GetWindow(&window) : E_NOINTERFACE;
  if (SUCCEEDED(hr) && !window) hr = E_FAIL;
  if (FAILED(hr)) throw CqxBadHRInvokeException(hr, kLocationElementWindow);
  return window;
}

VARIANT_BOOL CqxOperaControlListBox::COptionRectProvider::GetActionRect(RECT *rect) {
  RECT window{};
  if (!rect || !GetWindowRect(window_, &window)) return VARIANT_FALSE;
  *rect = screenRect_;
  OffsetRect(rect, -window.left, -window.top);
  return VARIANT_TRUE;
}

VARIANT_BOOL CqxOperaControlListBox::COptionRectProvider::IsPointAccessible(LONG x, LONG y) {
  try {
    Variant accessible =
        operaObject_.CallMethod(OLESTR("CheckPointAccessible"), Variant::Int(x), Variant::Int(y));
    if (FAILED(VariantChangeType(&accessible, &accessible, 0, VT_BOOL))) return VARIANT_FALSE;
    return accessible.boolVal != VARIANT_FALSE ? VARIANT_TRUE : VARIANT_FALSE;
  } catch (const CqxInvokeException &) {
    return VARIANT_FALSE;
  }
}

}  // namespace qxOpenAppHook
