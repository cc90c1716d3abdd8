// What opening a page of 100,000 elements costs on the built-in engine
// (parsing, layout, the page's nodes in the object tree and the plug-ins'
// look at them) against a page of 1,000 of the same elements, on the
// virtual clock: a ratio near 100 says the cost grows with the page and no
// faster. After the runs it prints what the process holds in memory with
// the big page open.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_world.h"
#include "call_cases.h"

namespace {

using benchworld::BenchWorld;
using callbench::CallLoop;

constexpr int kSmall = 1000;
constexpr int kBig = 100000;

// Rows of four elements each: a paragraph with three pieces of text.
std::filesystem::path PageOf(int elements) {
  std::string html = "<!DOCTYPE html><html><head><title>Rows</title></head><body>\n";
  for (int row = 0; row < elements / 4; ++row) {
    const std::string n = std::to_string(row);
    html += "<p id=\"r" + n + "\">Row " + n + " <b>bold</b> <i>leaning</i> <span>plain</span></p>\n";
  }
  return benchworld::WritePage("rows_" + std::to_string(elements) + ".html", html + "</body></html>\n");
}

long ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * 4096 / (1024 * 1024);
}

template <int kElements>
void Open(CallLoop &loop) {
  const std::filesystem::path page = PageOf(kElements);
  BenchWorld world({});
  const long before = ResidentMegabytes();
  loop.Run([&] { world.Open(page); });
  if (kElements == kBig)
    std::fprintf(stderr, "resident with the %d-element page open: %ld MB more than before the first\n",
                 kElements, ResidentMegabytes() - before);
}

std::string CaseName(int elements) { return "Open/" + std::to_string(elements); }

}  // namespace

std::vector<callbench::CallCase> callbench::CallCases() {
  return {{CaseName(kSmall), Open<kSmall>}, {CaseName(kBig), Open<kBig>}};
}

void callbench::ReportTimings(const Timings &timings) { PrintRatios(timings, CaseName(kSmall)); }
