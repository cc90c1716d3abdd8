#include "host/desktop/browser_classes.h"

namespace qx::host::desktop {

const BrowserClasses &ClassesOf(qx::host::engine::Flavour flavour) {
  using qx::host::engine::Flavour;
  // Chrome's pop-up is a widget window like its frame; the Chromium-based
  // Opera draws its pop-up in a render widget window like its page view.
  static const BrowserClasses kChrome{OLESTR("Chrome_WidgetWin_1"), OLESTR("Chrome_RenderWidgetHostHWND"),
                                      OLESTR("Chrome_WidgetWin_1"), OLESTR("")};
  static const BrowserClasses kChromiumOpera{OLESTR("Chrome_WidgetWin_1"),
                                             OLESTR("Chrome_RenderWidgetHostHWND"),
                                             OLESTR("Chrome_RenderWidgetHostHWND"), OLESTR("")};
  static const BrowserClasses kPresto{OLESTR("OperaWindowClass"), OLESTR("OperaWindowClass"),
                                      OLESTR("OperaWindowClass"), OLESTR("")};
  static const BrowserClasses kSafari{OLESTR("SafariWindowClass"), OLESTR("WebKit2WebViewWindowClass"),
                                      OLESTR("WebKit2WebPopupMenuProxyWindowClass"), OLESTR("PopupMenu")};
  switch (flavour) {
    case Flavour::kChromiumOpera:
      return kChromiumOpera;
    case Flavour::kPrestoOpera:
      return kPresto;
    case Flavour::kSafari:
      return kSafari;
    case Flavour::kChrome:
      break;
  }
  return kChrome;
}

}  // namespace qx::host::desktop
