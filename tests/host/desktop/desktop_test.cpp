/*
 * Drives a simulated browser from outside, as a COM client would: page objects by name through
 * IDispatch, input through click agents and the keyboard, pictures through the capture service.
 * SetUp creates the browsers, and Open must run before any helper that reads the current browser
 * or its page. Page lookups feed the geometry helpers, whose rectangles become the targets of the
 * input helpers. Failed calls are recorded as test failures, except in TryGet, which hands the
 * result code back.
 */
#include "desktop_test.h"

#include <string>

#include "qxcom/bstr.h"

namespace qx::host::desktop::testing {
namespace {

// The rectangle a click agent is given, as a list box's item provider gives it.
class FixedRect : public qx::com::ComObject<qx::com::MultiThreaded, IqxWin32CtrlStdActionsWindow> {
 public:
  FixedRect(HWND window, RECT rect) : window_(window), rect_(rect) {}
  HWND STDMETHODCALLTYPE GetActionWindow() override { return window_; }
  VARIANT_BOOL STDMETHODCALLTYPE GetActionRect(RECT *rect) override {
    *rect = rect_;
    return VARIANT_TRUE;
  }
  VARIANT_BOOL STDMETHODCALLTYPE IsPointAccessible(LONG, LONG) override { return VARIANT_TRUE; }

 private:
  HWND window_;
  RECT rect_;
};

// Looks the name up first and returns that failure without invoking anything. Arguments come in
// reading order, but DISPPARAMS wants the last one first, so (a, b) is passed as {b, a}.
HRESULT CallByName(IDispatch *object, const WCHAR *name, WORD flags, std::vector<Variant> args,
                   Variant *result) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  DISPID id = 0;
  if (const HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id); FAILED(hr))
    return hr;
  std::vector<Variant> reversed(args.rbegin(), args.rend());
  DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), nullptr, static_cast<UINT>(reversed.size()),
                    0};
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result->Out(), nullptr, nullptr);
}

}  // namespace

void DesktopTest::SetUp() {
  qx::platform::UseVirtualClock();
  browsers_.emplace(host(), *engine_);
}

// The order matters: the browsers were built on a reference to the engine, so they go before it,
// and the borrowed pointer is cleared before its browser goes. The real clock returns only after
// both are destroyed.
void DesktopTest::TearDown() {
  browser_ = nullptr;
  browsers_.reset();
  engine_.reset();
  qx::platform::UseRealClock();
  HostTest::TearDown();
}

Browser &DesktopTest::Open(BrowserKind kind, const char *page, const qx::host::engine::Delays &delays) {
  qx::host::browsers::BrowserSetup setup;
  setup.kind = kind;
  setup.delays = delays;
  // A second Open moves this pointer, so later helpers act on the newest browser.
  browser_ = &browsers_->Open(setup);
  browser_->Load(std::string(QX_DESKTOP_PAGES) + "/" + page);
  return *browser_;
}

HRESULT DesktopTest::TryGet(IDispatch *object, const WCHAR *name, Variant *value) {
  return CallByName(object, name, DISPATCH_PROPERTYGET, {}, value);
}

LONG DesktopTest::Number(const Variant &value) {
  Variant number;
  EXPECT_EQ(S_OK, VariantChangeType(&number, &value, 0, VT_I4));
  return number.lVal;
}

Variant DesktopTest::Get(IDispatch *object, const WCHAR *name) {
  Variant value;
  EXPECT_EQ(S_OK, TryGet(object, name, &value));
  return value;
}

Variant DesktopTest::Call(IDispatch *object, const WCHAR *name, std::vector<Variant> args) {
  Variant value;
  EXPECT_EQ(S_OK, CallByName(object, name, DISPATCH_METHOD, std::move(args), &value));
  return value;
}

ComPtr<IDispatch> DesktopTest::Element(const WString &id) {
  const ComPtr<IDispatch> document = browser().CurrentPage()->Document();
  const Variant found = Call(document.Get(), OLESTR("getElementById"), {Variant::Text(id.c_str())});
  // A result that is no object, as for an unknown id, becomes a null pointer.
  return found.vt == VT_DISPATCH ? found.pdispVal : nullptr;
}

// The page reports the box relative to its view, so the view's screen origin is added: a view at
// left 100 and a box at left 8 give 108.
RECT DesktopTest::ScreenBox(const WString &id) {
  const ComPtr<IDispatch> box = Call(Element(id).Get(), OLESTR("getBoundingClientRect"), {}).pdispVal;
  RECT view{};
  GetWindowRect(browser().PageView(), &view);
  return {view.left + Number(Get(box.Get(), OLESTR("left"))),
          view.top + Number(Get(box.Get(), OLESTR("top"))),
          view.left + Number(Get(box.Get(), OLESTR("right"))),
          view.top + Number(Get(box.Get(), OLESTR("bottom")))};
}

// A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
void DesktopTest::ClickAt(HWND window, const RECT &rect, LONG x, LONG y, LONG shift) {
  auto provider = qx::com::MakeObject<FixedRect>(window, rect);
  ComPtr<IqxClickAgent> agent;
  ASSERT_EQ(S_OK,
            browsers_->Input().CreateClickAgent(GUID{}, provider.Get(), agent.ReleaseAndGetAddressOf()));
  ASSERT_EQ(S_OK, agent->Click(x, y, shift));
}

void DesktopTest::WheelAt(HWND window, const RECT &rect, LONG delta) {
  auto provider = qx::com::MakeObject<FixedRect>(window, rect);
  ComPtr<IqxClickAgent> agent;
  ASSERT_EQ(S_OK,
            browsers_->Input().CreateClickAgent(GUID{}, provider.Get(), agent.ReleaseAndGetAddressOf()));
  ASSERT_EQ(S_OK, agent->MouseWheel(-1, -1, delta, 0));
}

void DesktopTest::ClickElement(const WString &id, LONG shift) {
  RECT box = ScreenBox(id);
  RECT view{};
  GetWindowRect(browser().PageView(), &view);
  // Click agents take window coordinates, so the origin ScreenBox added is taken off again: 108
  // becomes 8 in a view at left 100.
  OffsetRect(&box, -view.left, -view.top);
  ClickAt(browser().PageView(), box, -1, -1, shift);
}

void DesktopTest::SendKeys(const WCHAR *keys) {
  ComPtr<IqxKeyboard> keyboard;
  ASSERT_EQ(S_OK, browsers_->Input().GetKeyboard(keyboard.ReleaseAndGetAddressOf()));
  qx::com::Bstr text(keys);
  ASSERT_EQ(S_OK, keyboard->SendKeys(text.Get()));
}

ComPtr<IqxPicture> DesktopTest::CaptureOf(HWND window) {
  LONG capture = 0;
  // The capture's number is the key by which the picture service finds the picture.
  EXPECT_TRUE(Windows()->CaptureWindow(window, 0, &capture));
  ComPtr<IqxPicture> picture;
  EXPECT_EQ(S_OK, Pictures()->GetPicture(capture, picture.ReleaseAndGetAddressOf()));
  return picture;
}

}  // namespace qx::host::desktop::testing
