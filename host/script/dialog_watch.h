// The dialogs the pages show, watched for the test: a dialog is handled when
// a step takes it (page.dialog(), page.dialogButtons()). One that no step
// takes before the next step starts, or within a second on the clock, is an
// error of the step that caused it: its entry is written at that step's line
// and the host dismisses the dialog, so the test goes on. The clock does not
// settle dialogs while a test object's call runs: the call's own work may take
// longer than a second on a loaded machine, and a dialog it opened is for the
// next step to take; the call never waits on a dialog (both engines answer at
// once while one is open), so it ends and the next step settles it.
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

  // A test object's call runs while one of these lives.
  class CallRunning {
   public:
    explicit CallRunning(DialogWatch &watch) : watch_(watch) { ++watch_.callsRunning_; }
    ~CallRunning() { --watch_.callsRunning_; }
    CallRunning(const CallRunning &) = delete;
    CallRunning &operator=(const CallRunning &) = delete;

   private:
    DialogWatch &watch_;
  };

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
  int callsRunning_ = 0;
  std::shared_ptr<DialogWatch *> alive_ = std::make_shared<DialogWatch *>(this);
};

}  // namespace qx::host::script
