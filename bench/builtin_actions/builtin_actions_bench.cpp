// What one script action on the shop costs in wall time on the built-in
// engine with no delay between events: on the real clock, with pages that
// answer at once, as `qxhost run --real-time` plays, against the same action
// on the virtual clock, where every wait the test makes costs nothing. A
// ratio near 1 says the real-time run spends its time working, not waiting.
// Every click moves the page, and a run whose calls did not take says so.
#include <cstdio>

#include "bench_world.h"
#include "call_cases.h"
#include "qxcom/utf8.h"

namespace {

using benchworld::BenchWorld;
using benchworld::CallMethod;
using benchworld::TextProperty;
using callbench::CallLoop;
using qx::com::Variant;

constexpr const char *kActions[] = {"Find", "SelectItem", "ClickItem", "ClickChecked"};

BenchWorld ShopWorld(bool realClock) {
  benchworld::WorldSetup setup;
  setup.realClock = realClock;
  setup.delayBetweenEvents = 0;
  if (realClock) setup.pageDelays = qx::host::engine::kAnswersAtOnce;
  return BenchWorld(std::move(setup));
}

void Check(bool taken, const char *action) {
  if (!taken) std::fprintf(stderr, "%s: the calls did not take\n", action);
}

template <bool kRealClock>
void Find(CallLoop &loop) {
  BenchWorld world = ShopWorld(kRealClock);
  world.Open(QX_SHOP);
  loop.Run([&] { callbench::Keep(world.Find("#gift").Get()); });
}

// Calls `method` with one item and then the other; `shown` names the
// property that says which was picked.
void Alternate(CallLoop &loop, bool realClock, const char *selector, const OLECHAR *method,
               const OLECHAR *shown, const OLECHAR *first, const OLECHAR *second, bool withShift) {
  BenchWorld world = ShopWorld(realClock);
  world.Open(QX_SHOP);
  const auto control = world.Find(selector);
  bool odd = false;
  loop.Run([&] {
    const Variant item = Variant::Text((odd = !odd) ? first : second);
    withShift ? CallMethod(control.Get(), method, {item, Variant::Int(0)})
              : CallMethod(control.Get(), method, {item});
  });
  Check(TextProperty(control.Get(), shown) == (odd ? first : second), qx::com::ToUtf8(method).c_str());
}

template <bool kRealClock>
void SelectItem(CallLoop &loop) {
  Alternate(loop, kRealClock, "#tea", u"SelectItem", u"wText", u"Banana", u"Cherry", false);
}

template <bool kRealClock>
void ClickItem(CallLoop &loop) {
  Alternate(loop, kRealClock, "#extras", u"ClickItem", u"wSelectedItems", u"Milk", u"Sugar", true);
}

template <bool kRealClock>
void ClickChecked(CallLoop &loop) {
  BenchWorld world = ShopWorld(kRealClock);
  world.Open(QX_SHOP);
  const auto box = world.Find("#gift");
  bool checked = false;
  loop.Run([&] { CallMethod(box.Get(), u"ClickChecked", {Variant::Bool(checked = !checked)}); });
}

std::string CaseName(const char *action, bool realClock) {
  return std::string(action) + (realClock ? "/real" : "/virtual");
}

}  // namespace

std::vector<callbench::CallCase> callbench::CallCases() {
  return {{CaseName("Find", false), Find<false>},
          {CaseName("Find", true), Find<true>},
          {CaseName("SelectItem", false), SelectItem<false>},
          {CaseName("SelectItem", true), SelectItem<true>},
          {CaseName("ClickItem", false), ClickItem<false>},
          {CaseName("ClickItem", true), ClickItem<true>},
          {CaseName("ClickChecked", false), ClickChecked<false>},
          {CaseName("ClickChecked", true), ClickChecked<true>}};
}

void callbench::ReportTimings(const Timings &timings) {
  for (const char *action : kActions) PrintPair(timings, CaseName(action, false), CaseName(action, true));
}
