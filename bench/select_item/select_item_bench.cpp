// What one whole SelectItem on the simulated Chrome's single-line select
// costs against one on the tests' scripted combo box, both on the virtual
// clock, so that waits cost nothing and what is timed is the work: on the
// Chrome side the library's lookups, the pop-up found among the desktop's
// windows, the keys, the picture captured and searched for the highlight
// band, the click, and the page's answer to all of it.
#include <cstdio>

#include "call_cases.h"
#include "qxcom/variant.h"
#include "select_bench.h"

namespace {

using callbench::CallLoop;
using callbench::Keep;

constexpr const char *kBaseline = "ScriptedComboBox";
constexpr const char *kChrome = "ChromeSelect";

// Every call moves the selection: by caption to Banana, by index to Apple.
void SelectInTurn(CallLoop &loop, selectbench::Select &select, const char *name) {
  const qx::com::Variant banana = qx::com::Variant::Text(OLESTR("Banana"));
  const qx::com::Variant first = qx::com::Variant::Int(0);
  if (FAILED(select.SelectItem(banana)) || select.SelectedText() != OLESTR("Banana") ||
      FAILED(select.SelectItem(first)) || select.SelectedText() != OLESTR("Apple"))
    std::fprintf(stderr, "%s: the selection does not follow SelectItem\n", name);
  bool toBanana = true;
  loop.Run([&] {
    Keep(select.SelectItem(toBanana ? banana : first));
    toBanana = !toBanana;
  });
}

void Scripted(CallLoop &loop) { SelectInTurn(loop, *selectbench::MakeScriptedSelect(), kBaseline); }

void Chrome(CallLoop &loop) { SelectInTurn(loop, *selectbench::MakeChromeSelect(), kChrome); }

}  // namespace

std::vector<callbench::CallCase> callbench::CallCases() { return {{kBaseline, Scripted}, {kChrome, Chrome}}; }

void callbench::ReportTimings(const Timings &timings) { PrintRatios(timings, kBaseline); }
