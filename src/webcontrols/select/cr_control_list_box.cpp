#include "webcontrols/select/cr_control_list_box.h"

#include <vector>

#include "framework/errors/throw_if_failed.h"
#include "framework/extender/missing_control.h"
#include "framework/playback/playback_state.h"
#include "qxidentifiers.h"
#include "webcontrols/select/browser_version.h"
#include "webcontrols/select/highlight_band.h"
#include "webcontrols/select/select_failures.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

enum : int { kLocationElementCapture = 35 };

// The first version whose list boxes answer no probe of the page.
constexpr LONG kFirstCapturingVersion = 32;
// The whole element.
constexpr LONG kWholeExtent = -1;

}  // namespace

GUID CqxCrControlListBox::GetOwnerTypeId() { return qx::contract::kChromeType; }

RECT CqxCrControlListBox::GetItemRect(LONG index, const qx::com::WString &caption, bool allowScroll) {
  if (BrowserMajorVersion(GetNodeObjectOrThrow().Get()) < kFirstCapturingVersion)
    return CqxWebKitControlListBox::GetItemRect(index, caption, allowScroll);
  return CaptureItemRect(index);
}

RECT CqxCrControlListBox::CaptureItemRect(LONG index) {
  if (!IsHostPlaying()) throw NotPlaying();
  PrepareInput();
  const CqxDispDriver element = GetNativeDriver();
  (void)element.CallMethod(OLESTR("focus"));
  // Writing the selected index clears every other selected option of a
  // multiple select; they are kept here and put back after the picture,
  // whether it could be taken or not.
  const LONG count = GetItemCount();
  std::vector<bool> selected;
  if (IsMultiple())
    for (LONG i = 0; i < count; ++i) selected.push_back(IsOptionSelected(i));
  try {
    const RECT item = HighlightedItemRect(element, index, count);
    PutBackSelection(selected);
    return item;
  } catch (...) {
    PutBackSelection(selected);
    throw;
  }
}

RECT CqxCrControlListBox::HighlightedItemRect(const CqxDispDriver &element, LONG index, LONG count) {
  element.PutInt(OLESTR("selectedIndex"), index);
  ComPtr<IqxNodeControl> geometry = NodeGeometry();
  if (!geometry) throw MissingControl();
  ComPtr<IqxPicture> picture;
  HRESULT hr = geometry->Capture(0, 0, kWholeExtent, kWholeExtent, 0, picture.ReleaseAndGetAddressOf());
  if (SUCCEEDED(hr) && !picture) hr = E_POINTER;
  ThrowIfFailed(hr, kLocationElementCapture);
  const RECT item = FindHighlightBand(picture.Get());
  // The browser keeps the highlight on the selected option: moved away, the
  // click on the item is seen as a change.
  if (count > 1) element.PutInt(OLESTR("selectedIndex"), index == count - 1 ? index - 1 : index + 1);
  return item;
}

void CqxCrControlListBox::PutBackSelection(const std::vector<bool> &selected) {
  for (LONG i = 0; i < static_cast<LONG>(selected.size()); ++i) {
    if (IsOptionSelected(i) != selected[static_cast<size_t>(i)])
      OptionAt(i).PutProperty(OLESTR("selected"), qx::com::Variant::Bool(selected[static_cast<size_t>(i)]));
  }
}

}  // namespace qxOpenAppHook
