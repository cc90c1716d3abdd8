// What one ClickItem on a list box and one SelectItem on a single-line
// select cost on the built-in engine when they hold 10,000 options, against
// the same calls on selects of 100, on the virtual clock, so that what is
// timed is the work: a ratio near 1 says the cost does not grow with the
// list. Each call picks one of the two last items in turn.
#include <cstdio>
#include <string>

#include "bench_world.h"
#include "call_cases.h"
#include "qxcom/utf8.h"

namespace {

using benchworld::BenchWorld;
using callbench::CallLoop;
using qx::com::Variant;

constexpr int kShort = 100;
constexpr int kLong = 10000;

std::string OptionsOf(int count) {
  std::string options;
  for (int i = 1; i <= count; ++i) options += "<option>Item " + std::to_string(i) + "</option>\n";
  return options;
}

// A list box and a single-line select of `count` options each.
std::filesystem::path PageOf(int count) {
  return benchworld::WritePage("long_select_" + std::to_string(count) + ".html",
                               "<!DOCTYPE html><html><head><title>Long selects</title></head><body>\n<select "
                               "id=\"list\" multiple size=\"10\">\n" +
                                   OptionsOf(count) + "</select>\n<select id=\"single\">\n" +
                                   OptionsOf(count) + "</select>\n</body></html>\n");
}

void Alternate(CallLoop &loop, int count, const char *selector, const OLECHAR *method, bool withShift) {
  BenchWorld world({});
  world.Open(PageOf(count));
  const auto control = world.Find(selector);
  const qx::com::WString last = u"Item " + qx::com::FromUtf8(std::to_string(count));
  const qx::com::WString before = u"Item " + qx::com::FromUtf8(std::to_string(count - 1));
  bool odd = false;
  loop.Run([&] {
    const Variant item = Variant::Text(((odd = !odd) ? last : before).c_str());
    withShift ? benchworld::CallMethod(control.Get(), method, {item, Variant::Int(0)})
              : benchworld::CallMethod(control.Get(), method, {item});
  });
  const qx::com::WString shown =
      benchworld::TextProperty(control.Get(), withShift ? u"wSelectedItems" : u"wText");
  if (shown != (odd ? last : before)) std::fprintf(stderr, "%s: the calls did not take\n", selector);
}

template <int kCount>
void ClickItem(CallLoop &loop) {
  Alternate(loop, kCount, "#list", u"ClickItem", true);
}

template <int kCount>
void SelectItem(CallLoop &loop) {
  Alternate(loop, kCount, "#single", u"SelectItem", false);
}

std::string CaseName(const char *method, int count) {
  return std::string(method) + "/" + std::to_string(count);
}

}  // namespace

std::vector<callbench::CallCase> callbench::CallCases() {
  return {{CaseName("ClickItem", kShort), ClickItem<kShort>},
          {CaseName("ClickItem", kLong), ClickItem<kLong>},
          {CaseName("SelectItem", kShort), SelectItem<kShort>},
          {CaseName("SelectItem", kLong), SelectItem<kLong>}};
}

void callbench::ReportTimings(const Timings &timings) {
  for (const char *method : {"ClickItem", "SelectItem"})
    PrintPair(timings, CaseName(method, kShort), CaseName(method, kLong));
}
