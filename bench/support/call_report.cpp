/*
 * Collects the times of each case by name and prints them as a spread, with ratios to a baseline.
 * Add keeps the repetitions in order, and PrintRatios relies on that to pair times by index;
 * PrintPair narrows the timings to two cases and hands them on.
 */
#include <algorithm>
#include <cstdio>

#include "call_cases.h"

namespace callbench {

namespace {
struct Spread {
  double min, median, max;
};

// The values must not be empty, as both iterators are dereferenced.
Spread SpreadOf(const std::vector<double> &values) {
  const auto [min, max] = std::minmax_element(values.begin(), values.end());
  return {*min, Median(values), *max};
}
}  // namespace

void Timings::Add(const std::string &name, double nanoseconds) {
  for (auto &[known, times] : cases_)
    if (known == name) return times.push_back(nanoseconds);
  cases_.push_back({name, {nanoseconds}});
}

const std::vector<double> *Timings::Of(const std::string &name) const {
  for (const auto &[known, times] : cases_)
    if (known == name) return &times;
  return nullptr;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // Five values give the third smallest; an even count gives the upper of the middle two, with no
  // averaging.
  return values[values.size() / 2];
}

void PrintRatios(const Timings &timings, const std::string &baseline) {
  const std::vector<double> *base = timings.Of(baseline);
  if (!base) return;
  std::printf("\n%-40s %28s   %s\n", "", "ns per call: min median max",
              ("ratio to " + baseline + ": min median max").c_str());
  for (const auto &[name, times] : timings.All()) {
    const Spread time = SpreadOf(times);
    std::printf("%-40s %10.1f %8.1f %8.1f", name.c_str(), time.min, time.median, time.max);
    if (name != baseline && times.size() == base->size()) {
      std::vector<double> ratios;
      // Ratios are taken per repetition, not from the two medians: times 200 and 330 over 100 and
      // 110 give 2.0x and 3.0x.
      for (std::size_t i = 0; i < times.size(); ++i) ratios.push_back(times[i] / (*base)[i]);
      const Spread ratio = SpreadOf(ratios);
      std::printf("   %8.1fx %7.1fx %7.1fx", ratio.min, ratio.median, ratio.max);
    }
    std::printf("\n");
  }
}

void PrintPair(const Timings &timings, const std::string &baseline, const std::string &other) {
  Timings pair;
  // The baseline is added first and so printed first; without times for it, PrintRatios prints
  // nothing.
  for (const std::string &name : {baseline, other})
    if (const std::vector<double> *times = timings.Of(name))
      for (double time : *times) pair.Add(name, time);
  PrintRatios(pair, baseline);
}

}  // namespace callbench
