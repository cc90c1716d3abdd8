#include "webcontrols/select/webkit_control_list_box.h"

#include "webcontrols/select/page_item_probe.h"
#include "webcontrols/select/type_extension.h"
#include "webcontrols/templates/click_agent.h"
#include "webcontrols/templates/list_box_failures.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;

enum : int {
  kLocationVisibilityExtension = 236,
  kLocationItemProvider = 4421,
};


}  // namespace

void CqxWebKitControlListBox::ClickItemAt(LONG index, const qx::com::WString &caption, LONG x, LONG y,
                                          LONG shift, bool doubleClick, int button) {
  // A disabled option fails before anything moves, whatever the point.
  CheckListItemClick(caption, IsOptionDisabled(index), kDefaultPoint, kDefaultPoint, 0, 0);
  MakeElementVisible();
  // Finding the item may move the selection (Chrome's capture highlights
  // the item by selecting it); a click that fails leaves it as it was found.
  const LONG selectedBefore = GetSelectedIndex();
  try {
    const RECT item = GetItemRect(index, caption, true);
    CheckListItemClick(caption, false, x, y, item.right - item.left, item.bottom - item.top);
    ComPtr<IqxWin32CtrlStdActionsWindow> provider(
        qx::com::CreateObject<CItemOffsetRectProvider>(item, GetNodeObjectOrThrow()));
    if (!provider) throw CqxBadHRInvokeException(E_OUTOFMEMORY, kLocationItemProvider);
    ClickWithAgent(CreateClickAgent(GetNodeKey(), provider.Get()).Get(), button, doubleClick, x, y, shift);
  } catch (...) {
    RestoreSelectedIndex(selectedBefore);
    throw;
  }
}

void CqxWebKitControlListBox::RestoreSelectedIndex(LONG selected) noexcept {
  try {
    if (GetSelectedIndex() != selected) GetNativeDriver().PutInt(OLESTR("selectedIndex"), selected);
  } catch (...) {
    // The failure that made the click stop is the one reported.
  }
}

RECT CqxWebKitControlListBox::GetItemRect(LONG index, const qx::com::WString &caption, bool allowScroll) {
  return ProbeItemRect(GetNativeDriver(), index, caption, allowScroll);
}

void CqxWebKitControlListBox::MakeElementVisible() {
  const CqxDispDriver scroller = TypeExtensionOf(*this, GetOwnerTypeId(), kLocationVisibilityExtension);
  DISPID checkPoint = DISPID_UNKNOWN;
  if (!scroller.FindDispId(OLESTR("CheckPointAccessible"), &checkPoint)) return;
  const CqxDispDriver bounds(GetNativeDriver().CallMethod(OLESTR("getBoundingClientRect")));
  const Variant x = Variant::Int(bounds.GetInt(OLESTR("width")) / 2);
  const Variant y = Variant::Int(bounds.GetInt(OLESTR("height")) / 2);
  Variant accessible = scroller.CallMethod(checkPoint, x, y);
  // An answer that is no boolean leaves the page as it is.
  if (SUCCEEDED(VariantChangeType(&accessible, &accessible, 0, VT_BOOL)) &&
      accessible.boolVal == VARIANT_FALSE)
    (void)scroller.CallMethod(OLESTR("MakeVisible"), x, y);
}

}  // namespace qxOpenAppHook
