/*
 * Keeps one target for each object id. An unknown id is a normal answer, S_FALSE with a null
 * pointer, and not an error.
 */
#include "host/playback/object_use_notifier.h"

#include <new>

#include "qxcom/result.h"

namespace qx::host {

NotificationTarget &ObjectUseNotifier::AddTarget(LONG objectId) {
  auto target = qx::com::MakeObject<NotificationTarget>(Recorder(), objectId);
  if (!target) throw std::bad_alloc();
  // Adding an id again replaces its target, so a reference returned earlier should not be relied
  // on.
  return *(targets_[objectId] = target).Get();
}

HRESULT ObjectUseNotifier::GetTarget(LONG objectId, IqxNotificationTarget **target) {
  Record(4, objectId);
  QX_RETURN_E_POINTER_IF_NULL(target);
  *target = nullptr;
  auto found = targets_.find(objectId);
  if (found == targets_.end()) return S_FALSE;
  return found->second.CopyTo(target);
}

}  // namespace qx::host
