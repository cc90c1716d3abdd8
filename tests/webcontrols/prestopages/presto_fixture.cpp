/*
 * Builds a host with a simulated Presto Opera for each test and loads the page of boxes into it.
 * Input from the host passes through a recorder that notes it and hands it on to the real desktop
 * delivery, except for wheel turns while they are dropped. Elements are looked up by their id on
 * the current page, and the same lookup yields the node keys that bind test objects and the screen
 * rectangles. Teardown takes things apart in an order that lets dependants go before what they
 * use.
 */
#include "presto_fixture.h"

#include <qxwin/clock.h>

#include "entry/services/host_service_cache.h"
#include "host/desktop/desktop_input.h"
#include "qxcom/variant.h"
#include "qxidentifiers.h"

namespace qxOpenAppHook::testing {

using qx::com::ComPtr;
using qx::com::Variant;

namespace {

std::string Narrow(qx::com::WStringView text) { return std::string(text.begin(), text.end()); }

std::string ClassOf(HWND window) {
  // The zeroed buffer gives an empty name when the call fails; a name longer than 63 characters is
  // cut.
  WCHAR name[64] = {};
  GetClassNameW(window, name, 64);
  return Narrow(name);
}

}  // namespace

// The desktop's own delivery, with a note of each piece of input.
class KeptInput : public qx::host::InputDelivery {
 public:
  explicit KeptInput(std::shared_ptr<qx::host::desktop::Desktop> desktop) : desktop_(std::move(desktop)) {}

  void Click(const qx::host::ClickInput &click) override {
    // The class is read before the click is delivered, since a click on an item may close the
    // pop-up and leave no window to ask.
    kept.push_back("click in " + ClassOf(click.window));
    desktop_.Click(click);
  }
  // Hovering is passed on without a note, so tests that compare Inputs() do not see it.
  void Hover(const qx::host::HoverInput &hover) override { desktop_.Hover(hover); }
  void Wheel(const qx::host::WheelInput &wheel) override {
    kept.push_back("wheel " + std::to_string(wheel.delta) + " in " + ClassOf(wheel.window));
    if (!dropWheel) desktop_.Wheel(wheel);
  }
  void Keys(const std::vector<qx::host::KeyStroke> &keys) override {
    for (const qx::host::KeyStroke &key : keys) kept.push_back("[" + Narrow(key.name) + "]");
    desktop_.Keys(keys);
  }

  std::vector<std::string> kept;
  bool dropWheel = false;

 private:
  qx::host::desktop::DesktopInput desktop_;
};

void PrestoTest::SetUp() {
  // The virtual clock comes first, so that whatever is set up below already runs on it.
  qx::platform::UseVirtualClock(1000);
  qxOpenApps::HostServiceCache::AddUser(host_->Root());
  host_->Options().Set(qx::contract::kStateChangeTimeoutOption, Variant::Int(kTimeout));
  browsers_.emplace(*host_, *engine_);
  qx::host::browsers::BrowserSetup setup;
  setup.kind = qx::host::browsers::BrowserKind::kPrestoOpera;
  browser_ = &browsers_->Open(setup);
  nodes_.emplace(*host_, *browser_, qx::host::webnodes::PluginSource{}, &browsers_->Input());
  browser_->Load(std::string(QX_PRESTO_PAGES) + "/boxes.html");
  // Not owned: the browsers keep the desktop.
  input_ = std::make_shared<KeptInput>(
      std::shared_ptr<qx::host::desktop::Desktop>(std::shared_ptr<void>(), &browsers_->Desktop()));
  browsers_->Input().SetDelivery(input_);
}

void PrestoTest::TearDown() {
  // The test objects are released while the service cache, the nodes and the host they were bound
  // to still exist.
  boxes_.clear();
  qxOpenApps::HostServiceCache::RemoveUser();
  // GetErrorInfo takes the error object off the thread, so a failure reported in one test cannot
  // show up in the next.
  ComPtr<IErrorInfo> leftOver;
  (void)GetErrorInfo(0, leftOver.ReleaseAndGetAddressOf());
  leftOver.Reset();
  nodes_.reset();
  browser_ = nullptr;
  // The recorder points at the browsers' desktop without owning it, so no input may be delivered
  // through it from here on.
  browsers_.reset();
  engine_.reset();
  input_.reset();
  host_.reset();
  qx::platform::UseRealClock();
}

// The pointer returned is borrowed from the page's entry and carries no reference of its own. A
// missing id fails the test but does not stop it, so callers get null.
IDispatch *PrestoTest::Element(const OLECHAR *id) {
  for (const qx::host::engine::ElementEntry &entry : browser_->CurrentPage()->Elements()) {
    DISPID member = 0;
    LPOLESTR name = const_cast<LPOLESTR>(OLESTR("id"));
    Variant value;
    DISPPARAMS none{};
    if (SUCCEEDED(entry.object->GetIDsOfNames(IID_NULL, &name, 1, 0, &member)) &&
        SUCCEEDED(entry.object->Invoke(member, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.Out(), nullptr,
                                       nullptr)) &&
        value.vt == VT_BSTR && qx::com::WString(value.bstrVal) == id)
      return entry.object.Get();
  }
  ADD_FAILURE() << "no element " << Narrow(id);
  return nullptr;
}

qx::host::engine::ElementId PrestoTest::IdOf(const OLECHAR *id) {
  IDispatch *wanted = Element(id);
  for (const qx::host::engine::ElementEntry &entry : browser_->CurrentPage()->Elements())
    if (entry.object.Get() == wanted) return entry.id;
  return qx::host::engine::kNoElement;
}

// An element without a node leaves the key all zero.
GUID PrestoTest::KeyOf(const OLECHAR *id) {
  GUID key{};
  if (qx::host::Node *node = nodes_->Nodes()->ElementNode(IdOf(id))) (void)node->GetKey(&key);
  return key;
}

RECT PrestoTest::ScreenRectOf(const OLECHAR *id) {
  qx::host::engine::Page &page = *browser_->CurrentPage();
  const std::optional<qx::host::engine::Rect> rect = page.ElementRect(IdOf(id));
  if (!rect) {
    ADD_FAILURE() << "no rectangle of " << Narrow(id);
    return {};
  }
  // The page gives rectangles relative to its view, so the origin is added to both corners: left
  // 10 with an origin at x 100 becomes 110.
  const auto origin = page.Placed().viewOrigin;
  return {rect->left + origin.x, rect->top + origin.y, rect->right + origin.x, rect->bottom + origin.y};
}

const std::vector<std::string> &PrestoTest::Inputs() const { return input_->kept; }

void PrestoTest::DropWheelTurns() { input_->dropWheel = true; }

void PrestoTest::SetPlaying(bool playing) { host_->Playback().SetPlaying(playing); }

}  // namespace qxOpenAppHook::testing
