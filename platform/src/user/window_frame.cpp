/*
 * Turns a window's styles into the thickness of its frame, which DefWindowProcW takes off the
 * window rectangle in WM_NCCALCSIZE.
 */
#include "user/window_frame.h"

namespace qx::platform::user {

RECT FrameInsets(DWORD style, DWORD exStyle) {
  int edge = 0;
  if (style & WS_THICKFRAME)
    edge = GetSystemMetrics(SM_CXFRAME);
  else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
    edge = GetSystemMetrics(SM_CXDLGFRAME);
  else if (style & WS_BORDER)
    edge = GetSystemMetrics(SM_CXBORDER);
  if (exStyle & WS_EX_CLIENTEDGE) edge += 2;
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, and both must be set. With WS_THICKFRAME
  // the insets are then 4, 27, 4, 4.
  const int caption = (style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
  return {edge, edge + caption, edge, edge};
}

}  // namespace qx::platform::user
