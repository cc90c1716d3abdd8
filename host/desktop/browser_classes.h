// The window classes a browser's windows are made of: its frame, the view
// that shows the page, and the pop-up list of a select (with the pop-up's
// window text, which Safari gives it).
#pragma once
#include "host/engine/engine.h"
#include "qxcom/wstring.h"

namespace qx::host::desktop {

struct BrowserClasses {
  const WCHAR *frame;
  const WCHAR *pageView;
  const WCHAR *popup;
  const WCHAR *popupText;
};

const BrowserClasses &ClassesOf(qx::host::engine::Flavour flavour);

}  // namespace qx::host::desktop
