// One SelectItem on the shop's single-line select and one ClickItem on its
// list box, in the real browser and in the built-in engine, on the real
// clock for both and with the waits a test plays with; each call picks
// another item than the one before, so every call changes the page, and a
// run whose calls did not take says so. The built-in engine's times are the
// baselines of the ratios: its simulated browser's delays are real time
// here too.
#include <cstdio>
#include <memory>

#include "call_cases.h"
#include "host/engine/chromium/chromium_engine.h"
#include "host/host.h"
#include "host/loader/plugin_library.h"
#include "host/loader/product_folder.h"
#include "host/script/builtin_world.h"
#include "qxcom/variant.h"
#include "qxcom/utf8.h"
#include "qxidentifiers.h"
#include "qxwin/clock.h"

namespace {

using callbench::CallLoop;
using qx::com::ComPtr;
using qx::com::Variant;
using qx::host::script::BuiltinWorld;

constexpr const char *kBuiltinSelect = "SelectItem/builtin";
constexpr const char *kChromiumSelect = "SelectItem/chromium";
constexpr const char *kBuiltinClick = "ClickItem/builtin";
constexpr const char *kChromiumClick = "ClickItem/chromium";

// The host with the library loaded and the shop open in simulated Chrome.
class Shop {
 public:
  explicit Shop(bool chromium) {
    qx::platform::UseRealClock();
    // The play command's waits: up to 10 s for a control's state, 100 ms after each action.
    Variant timeout = Variant::Int(10000), delay = Variant::Int(100);
    host_.Options().Set(qx::contract::kStateChangeTimeoutOption, timeout);
    host_.Options().Set(qx::contract::kDelayBetweenEventsOption, delay);
    if (FAILED(library_.Load(qx::host::FindProductFolder(std::filesystem::path(QX_PRODUCT_DIR)))))
      std::fprintf(stderr, "the library cannot be loaded\n");
    std::unique_ptr<qx::host::engine::Engine> engine;
    if (chromium) {
      qx::host::engine::chromium::UseListBoxHighlight();
      engine = std::make_unique<qx::host::engine::chromium::ChromiumEngine>(
          qx::host::engine::chromium::ChromiumSettings{});
    }
    world_ = std::make_unique<BuiltinWorld>(host_, library_.Plugins(), std::move(engine));
    world_->Open(kChrome, QX_SHOP);
  }
  ~Shop() {
    world_.reset();
    (void)library_.Unload();
  }

  ComPtr<IDispatch> Find(const char *selector) {
    const auto found = world_->Find(kChrome, 1, selector, qx::host::script::ElementView::kTestObject);
    return found.empty() ? nullptr : found.front();
  }

 private:
  const qx::host::browsers::NamedBrowser kChrome = *qx::host::browsers::BrowserNamed("chrome");
  qx::host::Host host_;
  qx::host::PluginLibrary library_{host_};
  std::unique_ptr<BuiltinWorld> world_;
};

// The item and, for ClickItem, no Shift key; arguments go last first.
void CallByName(IDispatch *object, const OLECHAR *name, Variant item) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  DISPID id = 0;
  Variant result;
  Variant arguments[] = {Variant::Int(0), std::move(item)};
  const bool withShift = qx::com::WStringView(name) == u"ClickItem";
  DISPPARAMS params{withShift ? arguments : arguments + 1, nullptr, withShift ? 2u : 1u, 0};
  if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) ||
      FAILED(object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, result.Out(), nullptr, nullptr)))
    std::fprintf(stderr, "the call failed\n");
}

qx::com::WString Text(IDispatch *object, const OLECHAR *property) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(property)};
  DISPID id = 0;
  Variant value;
  DISPPARAMS none{};
  if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) ||
      FAILED(object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.Out(), nullptr, nullptr)) ||
      value.vt != VT_BSTR)
    return {};
  return qx::com::WString(value.bstrVal, SysStringLen(value.bstrVal));
}

// Calls `method` on the test object of `selector`, with one item and then
// the other; `check` names the property that shows the item picked.
void Alternate(CallLoop &loop, bool chromium, const char *selector, const OLECHAR *method,
               const OLECHAR *check, const OLECHAR *first, const OLECHAR *second) {
  Shop shop(chromium);
  const ComPtr<IDispatch> control = shop.Find(selector);
  if (!control) return;
  bool odd = false;
  loop.Run([&] { CallByName(control.Get(), method, Variant::Text((odd = !odd) ? first : second)); });
  // A failed call is logged, not answered: the item last picked must be the one shown.
  const qx::com::WString shown = Text(control.Get(), check);
  if (shown != (odd ? first : second))
    std::fprintf(stderr, "%s: the calls did not take (%s)\n", qx::com::ToUtf8(method).c_str(),
                 qx::com::ToUtf8(shown).c_str());
}

void Select(CallLoop &loop, bool chromium) {
  Alternate(loop, chromium, "#tea", u"SelectItem", u"wText", u"Banana", u"Cherry");
}
void Click(CallLoop &loop, bool chromium) {
  Alternate(loop, chromium, "#extras", u"ClickItem", u"wSelectedItems", u"Milk", u"Sugar");
}
void BuiltinSelect(CallLoop &loop) { Select(loop, false); }
void ChromiumSelect(CallLoop &loop) { Select(loop, true); }
void BuiltinClick(CallLoop &loop) { Click(loop, false); }
void ChromiumClick(CallLoop &loop) { Click(loop, true); }

}  // namespace

std::vector<callbench::CallCase> callbench::CallCases() {
  return {{kBuiltinSelect, BuiltinSelect},
          {kChromiumSelect, ChromiumSelect},
          {kBuiltinClick, BuiltinClick},
          {kChromiumClick, ChromiumClick}};
}

void callbench::ReportTimings(const Timings &timings) {
  for (const auto &[baseline, other] :
       {std::pair{kBuiltinSelect, kChromiumSelect}, {kBuiltinClick, kChromiumClick}}) {
    PrintPair(timings, baseline, other);
    std::printf("\n");
  }
}
