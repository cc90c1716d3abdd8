#include "ratio_reporter.h"

#include <cstdio>

namespace {
constexpr const char *kBaseline = "/Direct";
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run &run : runs)
    if (run.run_type == Run::RT_Iteration) nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\nratios to the direct vtable call of the same run:\n");
  for (const auto &[name, time] : nanoseconds_) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos || name.compare(slash, std::string::npos, kBaseline) == 0) continue;
    const auto baseline = nanoseconds_.find(name.substr(0, slash) + kBaseline);
    if (baseline == nanoseconds_.end() || baseline->second <= 0) continue;
    std::printf("  %-36s %8.1fx\n", name.c_str(), time / baseline->second);
  }
}
