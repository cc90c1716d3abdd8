// The screen size, the frame metrics and the system colours: one set for
// the whole process, which stands for the session here.
#include <windows.h>

#include <vector>

#include "user/desktop_state.h"

using qx::platform::user::Desktop;
using qx::platform::user::Window;

extern "C" int GetSystemMetrics(int nIndex) {
  switch (nIndex) {
    case SM_CXSCREEN:
    case SM_CYSCREEN: {
      // The lock keeps this read apart from SetScreenSize, which may run on another thread. The
      // frame metrics below are constants and need none.
      std::lock_guard lock(Desktop::Instance().Mutex());
      const SIZE screen = Desktop::Instance().screen;
      return nIndex == SM_CXSCREEN ? screen.cx : screen.cy;
    }
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
      return 4;
    case SM_CYCAPTION:
      return 23;
    default:
      return 0;
  }
}

extern "C" DWORD GetSysColor(int nIndex) {
  Desktop &desktop = Desktop::Instance();
  std::lock_guard lock(desktop.Mutex());
  // The array has 31 entries, so 0 to 30 are valid. Another index gives 0, which is also the value
  // of black, and sets no last error.
  if (nIndex < 0 || nIndex >= static_cast<int>(std::size(desktop.systemColours))) return 0;
  return desktop.systemColours[nIndex];
}

extern "C" BOOL SetSysColors(int cElements, const INT *lpaElements, const COLORREF *lpaRgbValues) {
  Desktop &desktop = Desktop::Instance();
  // The handles are gathered under the lock and the messages sent after it is released, because
  // SendMessageW takes the same non-recursive mutex. A window destroyed in between is then just a
  // handle that is not found.
  std::vector<HWND> topLevel;
  {
    std::lock_guard lock(desktop.Mutex());
    if (cElements < 0 || (cElements > 0 && (!lpaElements || !lpaRgbValues))) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    // An index out of range is skipped while the other elements still apply. The mask clears the
    // top byte, leaving the three colour bytes.
    for (int i = 0; i < cElements; ++i)
      if (lpaElements[i] >= 0 && lpaElements[i] < static_cast<int>(std::size(desktop.systemColours)))
        desktop.systemColours[lpaElements[i]] = lpaRgbValues[i] & 0xFFFFFF;
    for (const Window *w : desktop.Root()->children) topLevel.push_back(w->handle);
  }
  for (HWND window : topLevel) SendMessageW(window, WM_SYSCOLORCHANGE, 0, 0);
  return TRUE;
}

namespace qx::platform {

void SetScreenSize(int width, int height) {
  Desktop &desktop = Desktop::Instance();
  std::lock_guard lock(desktop.Mutex());
  desktop.screen = {width, height};
  // The root window's rectangle repeats the screen size, so both change under one lock.
  desktop.Root()->rect = {0, 0, width, height};
}

}  // namespace qx::platform
