/*
 * Appends each reported window in order, repeats included.
 */
#include "host/playback/window_notice.h"

namespace qx::host {

HRESULT WindowNotice::NoticeWindow(HWND window) {
  Record(13, window);
  windows_.push_back(window);
  return S_OK;
}

}  // namespace qx::host
