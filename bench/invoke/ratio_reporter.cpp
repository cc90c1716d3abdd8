/*
 * Collects times while the benchmarks report and prints the ratios once they have finished.
 * ReportRuns fills both maps; Finalize reads the medians if there are some, else the single times.
 */
#include "ratio_reporter.h"

#include <cstdio>

namespace {
constexpr const char *kBaseline = "/Direct";
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run &run : runs) {
    if (run.run_type == Run::RT_Iteration) single_[run.benchmark_name()] = run.GetAdjustedRealTime();
    // The key is the plain run name, since benchmark_name() of an aggregate ends in "_median" and
    // would not match "/Direct".
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
      medians_[run.run_name.str()] = run.GetAdjustedRealTime();
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  const auto &times = medians_.empty() ? single_ : medians_;
  std::printf("\nratios to the direct vtable call of the same run%s:\n",
              medians_.empty() ? "" : " (medians)");
  for (const auto &[name, time] : times) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos || name.compare(slash, std::string::npos, kBaseline) == 0) continue;
    // "X/Invoke" at 50 ns and "X/Direct" at 2 ns print 25.0x.
    const auto baseline = times.find(name.substr(0, slash) + kBaseline);
    if (baseline == times.end() || baseline->second <= 0) continue;
    std::printf("  %-36s %8.1fx\n", name.c_str(), time / baseline->second);
  }
}
