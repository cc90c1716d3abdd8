// A host with simulated browsers on the virtual clock, and what the library
// does with them: services called slot by slot, clicks through the input
// service's click agents at a rectangle of a window, keys through its
// keyboard. Every host and page object is gone when a test ends.
#pragma once
#include <gtest/gtest.h>
#include <qxwin/clock.h>

#include <memory>
#include <optional>
#include <vector>

#include "host/browsers/browsers.h"
#include "host/engine/builtin/builtin_engine.h"
#include "host_test.h"
#include "host_windows.h"
#include "qxcom/bstr.h"
#include "qxcom/variant.h"

namespace qx::host::desktop::testing {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;
using qx::host::browsers::Browser;
using qx::host::browsers::BrowserKind;

class DesktopTest : public qx::host::testing::HostTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  Browser &Open(BrowserKind kind, const char *page = "garden.html",
                const qx::host::engine::Delays &delays = {});
  Browser &browser() { return *browser_; }
  ComPtr<IDispatch> Element(const WString &id);
  // The element's border box on the screen.
  RECT ScreenBox(const WString &id);
  Variant Get(IDispatch *object, const WCHAR *name);
  static LONG Number(const Variant &value);
  Variant Call(IDispatch *object, const WCHAR *name, std::vector<Variant> args);
  HRESULT TryGet(IDispatch *object, const WCHAR *name, Variant *value);

  // A click agent of the input service at a rectangle of a window (window
  // coordinates); (-1, -1) clicks the centre.
  void ClickAt(HWND window, const RECT &rect, LONG x = -1, LONG y = -1, LONG shift = 0);
  void WheelAt(HWND window, const RECT &rect, LONG delta);
  void ClickElement(const WString &id, LONG shift = 0);
  void SendKeys(const WCHAR *keys);
  static void Settle() { Sleep(1000); }

  ComPtr<IqxWindowService> Windows() { return Service<IqxWindowService>(); }
  ComPtr<IqxPictureService> Pictures() { return Service<IqxPictureService>(); }
  // A window as the picture service answers its capture.
  ComPtr<IqxPicture> CaptureOf(HWND window);

  std::optional<qx::host::engine::builtin::BuiltinEngine> engine_{std::in_place};
  std::optional<qx::host::browsers::Browsers> browsers_;
  Browser *browser_ = nullptr;
};

}  // namespace qx::host::desktop::testing
