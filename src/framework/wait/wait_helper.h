// A timed wait in steps of at most 50 ms with a progress indication; it ends
// early when the host stops playing, so a stopped test never hangs.
#pragma once
#include "framework/wait/progress_helper.h"

namespace qxOpenAppHook {

class CqxWaitHelper : public CqxProgressHelper {
 public:
  CqxWaitHelper(const qx::com::WString &message, LONG totalMilliseconds);

  // True while waiting should go on (after sleeping one step).
  bool Step();

 private:
  DWORD start_;
  LONG total_;
};

}  // namespace qxOpenAppHook
