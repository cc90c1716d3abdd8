/*
 * Asks the host's window service, requested on each call, whether a pop-up is shown and which
 * window has a given class and text.
 */
#include "webcontrols/select/popup_state.h"

#include "entry/services/host_service_cache.h"
#include "host_windows.h"

namespace qxOpenAppHook {
namespace {
constexpr LONG kPopupShown = 0, kPopupShownActive = 1;
}  // namespace

bool IsPopupShown(HWND popup) {
  qx::com::ComPtr<IqxWindowService> windows = qxOpenApps::HostService<IqxWindowService>();
  if (!windows) return false;
  // A state other than the two named ones counts as not shown.
  const LONG state = windows->ProbePopupState(popup);
  return state == kPopupShown || state == kPopupShownActive;
}

HWND FindPopupByClass(const OLECHAR *className, const OLECHAR *text) {
  qx::com::ComPtr<IqxWindowService> windows = qxOpenApps::HostService<IqxWindowService>();
  return windows ? windows->FindWindowByClass(className, text) : nullptr;
}

}  // namespace qxOpenAppHook
