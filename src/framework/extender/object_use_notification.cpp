/*
 * Reports the use of a node to whoever listens for the object now playing. The listener is looked
 * up afresh for each report; an absent service, an inactive switch or a failed call leaves it
 * empty, and the report is then dropped.
 */
#include "framework/extender/object_use_notification.h"

#include "entry/services/host_service_cache.h"
#include "host_playback.h"

namespace qxOpenAppHook {

using qxOpenApps::HostRoot;
using qxOpenApps::HostService;
using qxOpenApps::RequestHostService;

using qx::com::ComPtr;

ComPtr<IqxNotificationTarget> FindNotificationTarget() {
  ComPtr<IUnknown> root = HostRoot();
  if (!root) return nullptr;
  ComPtr<IqxObjectUseNotifier> notifier =
      RequestHostService(root.Get(), __uuidof(IqxObjectUseNotifier)).Query<IqxObjectUseNotifier>();
  if (!notifier) return nullptr;
  ComPtr<IqxNotificationSwitch> notificationSwitch = HostService<IqxNotificationSwitch>();
  VARIANT_BOOL active = VARIANT_FALSE;
  if (!notificationSwitch || FAILED(notificationSwitch->GetActive(&active)) || !active) return nullptr;

  ComPtr<IqxPlayback> playback = HostService<IqxPlayback>();
  ComPtr<IqxPlaybackObject> current;
  LONG id = 0;
  // The call may succeed and still leave current empty, so the pointer is tested before GetId goes
  // through it.
  if (!playback || FAILED(playback->GetCurrentObject(current.ReleaseAndGetAddressOf())) || !current ||
      FAILED(current->GetId(&id))) {
    return nullptr;
  }
  ComPtr<IqxNotificationTarget> target;
  if (FAILED(notifier->GetTarget(id, target.ReleaseAndGetAddressOf()))) return nullptr;
  return target;
}

void NotifyObjectUse(const GUID &nodeKey) {
  // The result is discarded, so a listener that fails does not disturb the caller.
  if (ComPtr<IqxNotificationTarget> target = FindNotificationTarget()) (void)target->ObjectUsed(nodeKey);
}

}  // namespace qxOpenAppHook
