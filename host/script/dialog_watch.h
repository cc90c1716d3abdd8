// The dialogs the pages show, watched for the test: a dialog is handled when
// a step takes it (page.dialog(), page.dialogButtons()). One that no step
// takes before the next step starts, or within a second on the clock, is an
// error of the step that caused it: its entry is written at that step's line
// and the host dismisses the dialog, so the test goes on.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/script/call_site.h"
#include "host/script/journal.h"
#include "host/script/world.h"

namespace qx::host::script {

class DialogWatch {
 public:
  DialogWatch(World &world, Journal &journal);
  ~DialogWatch();
  DialogWatch(const DialogWatch &) = delete;
  DialogWatch &operator=(const DialogWatch &) = delete;

  // A step starts at `site`: a dialog no step took before it is settled first.
  void StepStarting(const CallSite &site);
  // The step that runs takes the page's dialog.
  void Take(const std::string &browser, int page);
  // The test ended: a dialog still open and not taken is its last step's error.
  void Finish();

 private:
  struct Watched {
    ShownDialog dialog;
    CallSite cause;
    DWORD seen = 0;
    bool taken = false;
  };

  // Notes the dialogs that opened (caused by the step that runs) and forgets those that went.
  void Look();
  // Settles the dialogs not taken; only those a second old unless `all`.
  void Settle(bool all);
  void KeepLooking();

  World &world_;
  Journal &journal_;
  CallSite step_;
  std::vector<Watched> watched_;
  std::shared_ptr<DialogWatch *> alive_ = std::make_shared<DialogWatch *>(this);
};

}  // namespace qx::host::script
