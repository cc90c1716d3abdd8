#include "select_fixture.h"

#include "host/render/list_picture.h"
#include "host/tree/node_identifiers.h"
#include "host_tree_impl.h"
#include "qxidentifiers.h"

namespace qxOpenAppHook::testing {

using qx::com::ComPtr;
using qx::com::Variant;
namespace render = qx::host::render;

namespace {

const WCHAR *const kBrowserClass = OLESTR("SelectTestBrowser");
constexpr RECT kBrowserRect{50, 40, 850, 640};
// Where a pop-up list opens: right under the element.
constexpr LONG kPopupTop = 2;

// Cuts each character down to a char, which keeps ASCII text intact and nothing beyond it.
std::string NarrowText(qx::com::WStringView text) { return std::string(text.begin(), text.end()); }

render::Palette SystemPalette() {
  render::Palette palette;
  // Taken from the system when a picture is drawn, so the highlight has the colour of the machine
  // the tests run on.
  palette.highlight = GetSysColor(COLOR_HIGHLIGHT);
  return palette;
}

render::ListFrame PopupFrame(const ScriptedSelect &page) {
  const LONG rows = static_cast<LONG>(page.options.size());
  // The pop-up shows all rows unscrolled and is two pixels higher than they are: five rows of 16
  // give 82.
  return {page.box.right - page.box.left, rows * page.itemHeight + 2, page.itemHeight, rows, 0, false};
}

std::vector<render::ListRow> Rows(const ScriptedSelect &page, bool byHighlight) {
  std::vector<render::ListRow> rows;
  const LONG highlighted = page.SelectedIndex();
  for (size_t i = 0; i < page.options.size(); ++i) {
    // By highlight, one row at most is lit, the first selected one, as in a pop-up. Otherwise each
    // selected option is lit, as in a list box with several selected.
    const bool lit = byHighlight ? static_cast<LONG>(i) == highlighted : page.options[i].selected;
    rows.push_back({page.options[i].text, lit, page.options[i].disabled});
  }
  return rows;
}

// The element's node control: its click is the user's click on the element.
class ElementControl
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::host::IqxMouseActionsImpl<ElementControl>> {
 public:
  // Takes the action from outside, so the control needs no knowledge of the pop-up. The
  // coordinates of a click play no part.
  explicit ElementControl(std::function<void()> clicked) : clicked_(std::move(clicked)) {}
  HRESULT STDMETHODCALLTYPE Click(LONG, LONG, LONG) override {
    clicked_();
    return S_OK;
  }
  HRESULT NotImplemented(const char *, int) const { return E_NOTIMPL; }

 private:
  std::function<void()> clicked_;
};

class FileVersion
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::host::IqxFileVersionImpl<FileVersion>> {
 public:
  FileVersion(std::shared_ptr<LONG> major, std::shared_ptr<HRESULT> result)
      : major_(std::move(major)), result_(std::move(result)) {}
  HRESULT STDMETHODCALLTYPE GetMajorVersion(LONG *major) override {
    *major = *major_;
    return *result_;
  }
  HRESULT NotImplemented(const char *, int) const { return E_NOTIMPL; }

 private:
  std::shared_ptr<LONG> major_;
  std::shared_ptr<HRESULT> result_;
};

LRESULT CALLBACK BrowserProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

class FakeChrome : public qx::host::InputDelivery {
 public:
  FakeChrome(std::shared_ptr<ScriptedSelect> page, std::shared_ptr<FakeDesktop> desktop, HWND browser,
             RECT element)
      : page_(std::move(page)), desktop_(std::move(desktop)), browser_(browser), element_(element) {}

  void Click(const qx::host::ClickInput &click) override {
    inputs.push_back("click " + std::to_string(click.point.x) + "," + std::to_string(click.point.y) + " " +
                     std::to_string(click.shift) + (click.window == kPopup ? " in popup" : ""));
    if (click.window == kPopup) {
      const LONG row = PopupFrame(*page_).RowAt(click.point.x, click.point.y);
      if (row >= 0) page_->SetSelectedIndex(row);
      desktop_->Find(kPopup)->popupState = 2;
    } else if (click.window == browser_) {
      const LONG x = click.point.x - (element_.left - kBrowserRect.left);
      const LONG y = click.point.y - (element_.top - kBrowserRect.top);
      if (std::optional<LONG> option = page_->OptionAt(x, y)) page_->ApplyClick(*option, click.shift);
    }
  }
  void Hover(const qx::host::HoverInput &) override {}
  void Wheel(const qx::host::WheelInput &) override {}
  void Keys(const std::vector<qx::host::KeyStroke> &keys) override {
    for (const qx::host::KeyStroke &key : keys) {
      inputs.push_back("[" + NarrowText(key.name) + "]");
      const LONG selected = page_->SelectedIndex();
      const LONG last = static_cast<LONG>(page_->options.size()) - 1;
      const LONG step = key.name == OLESTR("Down") ? 1 : key.name == OLESTR("Up") ? -1 : 0;
      if (!step) continue;
      for (LONG next = selected + step; next >= 0 && next <= last; next += step) {
        if (page_->options[static_cast<size_t>(next)].disabled) continue;
        page_->SetSelectedIndex(next);
        break;
      }
    }
  }

  std::vector<std::string> inputs;

 private:
  std::shared_ptr<ScriptedSelect> page_;
  std::shared_ptr<FakeDesktop> desktop_;
  HWND browser_;
  RECT element_;
};

void SelectTest::SetUp() {
  HostFixture::SetUp();
  Host().Options().Set(qx::contract::kStateChangeTimeoutOption, Variant::Int(kTimeout));
  page_ = ScriptedSelect::WithItems(
      {OLESTR("Apple"), OLESTR("Banana"), OLESTR("Cherry"), OLESTR("Date"), OLESTR("Elderberry")});
  desktop_ = std::make_shared<FakeDesktop>();
  Host().AddService(__uuidof(IqxWindowService),
                    qx::com::MakeObject<FakeWindowService>(Host().Recorder(), desktop_).Query<IUnknown>());
  Host().AddService(__uuidof(IqxPictureService),
                    qx::com::MakeObject<FakePictureService>(Host().Recorder(), desktop_).Query<IUnknown>());

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = BrowserProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kBrowserClass;
  ASSERT_NE(RegisterClassExW(&windowClass), 0);
  browser_ = CreateWindowExW(0, kBrowserClass, OLESTR("Shop"), WS_OVERLAPPED | WS_VISIBLE, kBrowserRect.left,
                             kBrowserRect.top, kBrowserRect.right - kBrowserRect.left,
                             kBrowserRect.bottom - kBrowserRect.top, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(browser_, nullptr);
  desktop_->Add(kBrowserOwner, {browser_, OLESTR("Chrome_WidgetWin_1"), kBrowserRect, WS_VISIBLE, 2, nullptr,
                                OLESTR("Shop")});
  const RECT element = ElementOnScreen();
  const render::ListFrame frame = PopupFrame(*page_);
  desktop_->Add(
      kBrowserOwner,
      {kPopup,
       OLESTR("Chrome_WidgetWin_1"),
       {element.left, element.bottom + kPopupTop, element.left + frame.width,
        element.bottom + kPopupTop + frame.height},
       WS_POPUP | WS_VISIBLE,
       2,
       [page = page_] { return render::DrawList(PopupFrame(*page), Rows(*page, true), SystemPalette()); },
       OLESTR("")});

  input_ = &qx::host::InstallInputService(Host());
  chrome_ = std::make_shared<FakeChrome>(page_, desktop_, browser_, element);
  input_->SetDelivery(chrome_);

  // The node of the browser's process, with the file version of chrome.exe.
  ComPtr<qx::host::Node> process(
      qx::com::CreateObject<qx::host::Node>(Host().Recorder(), "chrome.exe", TestKey(30), GUID_NULL));
  process->SetFileVersion(ComPtr<IqxFileVersion>(qx::com::CreateObject<FileVersion>(version_, majorResult_)));
  Host().Tree().Root().AddChild(process);
  processNode_ = process.Query<IUnknown>();
  qx::host::Node &node = Host().AddNode(
      {"select", kSelectKey, {}, process.Get(), {}, {}, MakeSelectElement(page_).Query<IDispatch>(), {}});
  node.SetWindow(browser_);
  node.SetEnabled(true);
  node.SetScreenRect(element);
  node.SetCaptureSource([page = page_](LONG, LONG, LONG, LONG, IqxPicture **picture) {
    const ScriptedSelect &p = *page;
    render::ListFrame frame{p.box.right - p.box.left,
                            p.box.bottom - p.box.top,
                            p.itemHeight,
                            static_cast<std::int32_t>(p.options.size()),
                            p.scrollTop,
                            false};
    ComPtr<IqxPicture> made(
        qx::com::CreateObject<FakePicture>(render::DrawList(frame, Rows(p, false), SystemPalette())));
    *picture = made.Detach();
    return S_OK;
  });
  node.AddExtension(qx::host::kPrimaryControlExtension, qx::com::MakeObject<ElementControl>([this] {
                                                          ++elementClicks_;
                                                          if (swallowedClicks_ > 0) {
                                                            --swallowedClicks_;
                                                            return;
                                                          }
                                                          FakeWindow &popup = Popup();
                                                          popup.popupState = popup.popupState == 1 ? 2 : 1;
                                                        }).Query<IUnknown>());
  // The scroll extensions of the Chrome and the Safari type; Safari's calls
  // are written with its name first.
  node.AddNamedExtension(OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}"), MakeScroller(""));
  node.AddNamedExtension(OLESTR("{EDBCFE79-75D9-4A7D-95AA-4A0E8013E720}"), MakeScroller("Safari "));
}

void SelectTest::AddScrollExtension(const OLECHAR *typeName) {
  Host().Tree().FindNode(kSelectKey)->AddNamedExtension(typeName, MakeScroller(""));
}

ComPtr<LateBound> SelectTest::MakeScroller(const std::string &prefix) {
  ComPtr<LateBound> scroller = MakeLateBound();
  scroller
      ->On(OLESTR("CheckPointAccessible"),
           [this, prefix](const LateBound::Arguments &arguments) {
             scrollCalls_.push_back(prefix + "CheckPointAccessible " + std::to_string(arguments.at(0).lVal) +
                                    "," + std::to_string(arguments.at(1).lVal));
             return Variant::Bool(pointAccessible_);
           })
      .On(OLESTR("MakeVisible"), [this, prefix](const LateBound::Arguments &arguments) {
        scrollCalls_.push_back(prefix + "MakeVisible " + std::to_string(arguments.at(0).lVal) + "," +
                               std::to_string(arguments.at(1).lVal));
        return Variant();
      });
  return scroller;
}

void SelectTest::TearDown() {
  // The boxes go first, while the host and the nodes they are bound to still exist; the base class
  // takes the host down last.
  boxes_.clear();
  chrome_.reset();
  processNode_.Reset();
  // The window has to be destroyed before its class, since UnregisterClassW fails while a window
  // of the class exists. The next test registers the same name again.
  if (browser_) DestroyWindow(browser_);
  UnregisterClassW(kBrowserClass, GetModuleHandleW(nullptr));
  desktop_.reset();
  HostFixture::TearDown();
}

RECT SelectTest::ElementOnScreen() const {
  const RECT &box = page_->box;
  // Treats the window as having no frame: the page's origin is the window's corner, so 20,100 in
  // the page is 70,140 on the screen.
  return {kBrowserRect.left + box.left, kBrowserRect.top + box.top, kBrowserRect.left + box.right,
          kBrowserRect.top + box.bottom};
}

void SelectTest::SetBrowserVersion(LONG major) { *version_ = major; }

// Refers to the list inside chrome_, so it grows with further input and ends with TearDown.
const std::vector<std::string> &SelectTest::Inputs() const { return chrome_->inputs; }

std::vector<std::string> SelectTest::LoggedTexts() {
  std::vector<std::string> texts;
  for (const qx::host::LogEntry &entry : Host().Log().Entries()) texts.push_back(NarrowText(entry.Text()));
  return texts;
}

}  // namespace qxOpenAppHook::testing
