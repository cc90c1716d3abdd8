/*
 * Keeps a list of the dialogs open on the pages and reports those that no step takes. Look brings
 * the list in line with the world, and Settle logs and dismisses what is left untaken. Both run
 * from the step calls and from a timer that re-arms itself, so Look must come before Settle for
 * the list to be current.
 */
#include "host/script/dialog_watch.h"

#include <qxwin/clock.h>

#include <algorithm>

#include "qxcom/utf8.h"

namespace qx::host::script {
namespace {

// How long a dialog may wait for a step to take it.
constexpr DWORD kUnhandledAfterMs = 1000;
// How often the clock looks at the pages' dialogs while a step runs.
constexpr DWORD kLookEveryMs = 100;

// A dialog carries no id, so its browser, page, kind and message together stand for it.
bool SameDialog(const ShownDialog &a, const ShownDialog &b) {
  return a.browser == b.browser && a.page == b.page && a.kind == b.kind && a.message == b.message;
}

const char *KindWord(engine::DialogKind kind) {
  switch (kind) {
    case engine::DialogKind::kConfirm:
      return "confirm";
    case engine::DialogKind::kPrompt:
      return "prompt";
    case engine::DialogKind::kLogin:
      return "login";
    default:
      return "alert";
  }
}

}  // namespace

DialogWatch::DialogWatch(World &world, Journal &journal) : world_(world), journal_(journal) { KeepLooking(); }

DialogWatch::~DialogWatch() = default;

void DialogWatch::KeepLooking() {
  // The callback holds only a weak pointer to alive_. Once the watch is destroyed the lock fails,
  // and the timer neither touches it nor re-arms.
  qx::platform::ScheduleAfter(kLookEveryMs, [alive = std::weak_ptr<DialogWatch *>(alive_)] {
    const std::shared_ptr<DialogWatch *> watch = alive.lock();
    if (!watch) return;
    (*watch)->Look();
    if ((*watch)->callsRunning_ == 0) (*watch)->Settle(false);
    (*watch)->KeepLooking();
  });
}

void DialogWatch::StepStarting(const CallSite &site) {
  // Look has to run while step_ is still the previous step, since new dialogs are recorded with
  // step_ as their cause.
  Look();
  Settle(true);
  step_ = site;
}

void DialogWatch::Take(const std::string &browser, int page) {
  Look();
  for (Watched &watched : watched_)
    if (watched.dialog.browser == browser && watched.dialog.page == page) watched.taken = true;
}

void DialogWatch::Finish() {
  Look();
  Settle(true);
}

void DialogWatch::Look() {
  const std::vector<ShownDialog> shown = world_.ShownDialogs();
  // Taken dialogs stay listed until they close; dropping them earlier would let the next Look add
  // them again as untaken.
  std::erase_if(watched_, [&shown](const Watched &watched) {
    return std::none_of(shown.begin(), shown.end(),
                        [&watched](const ShownDialog &dialog) { return SameDialog(dialog, watched.dialog); });
  });
  for (const ShownDialog &dialog : shown) {
    const bool known = std::any_of(watched_.begin(), watched_.end(), [&dialog](const Watched &watched) {
      return SameDialog(dialog, watched.dialog);
    });
    if (!known) watched_.push_back({dialog, step_, GetTickCount(), false});
  }
}

void DialogWatch::Settle(bool all) {
  const DWORD now = GetTickCount();
  // Collected as copies first, because the loop below erases from watched_. The unsigned
  // subtraction survives the tick counter's wrap: seen at 0xFFFFFF00 and now at 0x300 gives 1024
  // ms.
  std::vector<Watched> unhandled;
  for (const Watched &watched : watched_)
    if (!watched.taken && (all || now - watched.seen >= kUnhandledAfterMs)) unhandled.push_back(watched);
  for (const Watched &watched : unhandled) {
    std::erase_if(watched_, [&watched](const Watched &w) { return SameDialog(w.dialog, watched.dialog); });
    const auto browser = browsers::BrowserNamed(watched.dialog.browser);
    journal_.Write(LogEntryKind::kError,
                   qx::com::FromUtf8(std::string("The page shows ") +
                                     (watched.dialog.kind == engine::DialogKind::kAlert ? "an " : "a ") +
                                     KindWord(watched.dialog.kind) +
                                     " dialog that no test step handles; the host dismissed it."),
                   watched.dialog.message, watched.cause, "");
    try {
      if (browser) world_.CloseDialog(*browser, watched.dialog.page, false);
    } catch (const WorldError &) {
      // The page went with its dialog meanwhile.
    }
  }
}

}  // namespace qx::host::script
