// Where the library reports that a test object was used, and in which
// window an action took place.
#pragma once
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host_playback_impl.h"
#include "qxcom/object.h"

namespace qx::host {

// The arguments of one ActionContext call. Two notices are equal only when the window, x, y and
// value all match.
struct ActionNotice {
  HWND window;
  LONG x, y, value;
  friend bool operator==(const ActionNotice &, const ActionNotice &) = default;
};

// Collects the two kinds of report in separate lists, so the order between a used object and an
// action can't be read from them.
class NotificationTarget
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxNotificationTargetImpl<NotificationTarget>>,
      public RecordedObject {
 public:
  NotificationTarget(std::shared_ptr<CallRecorder> recorder, LONG objectId)
      : RecordedObject(std::move(recorder), "NotificationTarget", std::to_string(objectId)) {}

  // Both getters return references into this object: they end with it, and a later report can
  // invalidate iterators into the list.
  const std::vector<GUID> &UsedNodes() const noexcept { return usedNodes_; }
  const std::vector<ActionNotice> &ActionNotices() const noexcept { return contexts_; }

  HRESULT STDMETHODCALLTYPE ObjectUsed(GUID nodeKey) override;
  HRESULT STDMETHODCALLTYPE ActionContext(HWND window, LONG x, LONG y, LONG value) override;

 private:
  std::vector<GUID> usedNodes_;
  std::vector<ActionNotice> contexts_;
};

}  // namespace qx::host
