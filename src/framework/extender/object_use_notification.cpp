#include "framework/extender/object_use_notification.h"

#include "entry/services/host_service_cache.h"
#include "host_playback.h"

namespace qxOpenAppHook {

using qxOpenApps::HostServiceCache;
using qxOpenApps::RequestHostService;

using qx::com::ComPtr;

void NotifyObjectUse(const GUID &nodeKey) {
  HostServiceCache *cache = HostServiceCache::Current();
  if (!cache) return;
  ComPtr<IqxObjectUseNotifier> notifier =
      RequestHostService(cache->Root().Get(), __uuidof(IqxObjectUseNotifier)).Query<IqxObjectUseNotifier>();
  if (!notifier) return;
  ComPtr<IqxNotificationSwitch> notificationSwitch = cache->NotificationSwitch();
  VARIANT_BOOL active = VARIANT_FALSE;
  if (!notificationSwitch || FAILED(notificationSwitch->GetActive(&active)) || !active) return;

  ComPtr<IqxPlayback> playback = cache->Playback();
  ComPtr<IqxPlaybackObject> current;
  LONG id = 0;
  if (!playback || FAILED(playback->GetCurrentObject(current.ReleaseAndGetAddressOf())) || !current ||
      FAILED(current->GetId(&id))) {
    return;
  }
  ComPtr<IqxNotificationTarget> target;
  if (FAILED(notifier->GetTarget(id, target.ReleaseAndGetAddressOf())) || !target) return;
  (void)target->ObjectUsed(nodeKey);
}

}  // namespace qxOpenAppHook
