// Silences a host control object's own action entries while the library acts
// through it, and gives it back its setting afterwards, whatever happens.
#pragma once
#include "qxcom/com_ptr.h"
#include "qxcontrolbase.h"
#include "qxcom/query.h"

namespace qxOpenAppHook {

class LogActionsSuspension {
 public:
  // Does nothing for an object without IqxCtrlBase.
  explicit LogActionsSuspension(IUnknown *object) : control_(qx::com::TryQuery<IqxCtrlBase>(object)) {
    if (control_ && SUCCEEDED(control_->get_LogActions(&saved_))) {
      (void)control_->put_LogActions(0);
    } else {
      control_.Reset();
    }
  }
  ~LogActionsSuspension() {
    if (control_) (void)control_->put_LogActions(saved_);
  }
  LogActionsSuspension(const LogActionsSuspension &) = delete;
  LogActionsSuspension &operator=(const LogActionsSuspension &) = delete;

 private:
  qx::com::ComPtr<IqxCtrlBase> control_;
  LONG saved_ = 0;
};

}  // namespace qxOpenAppHook
