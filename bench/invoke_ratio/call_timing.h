// Times a call against a baseline call: rounds that alternate between the
// two, each long enough for the clock, and the median of each side.
#pragma once
#include <algorithm>
#include <chrono>
#include <vector>

struct CallTiming {
  double baselineNanoseconds;
  double measuredNanoseconds;
  double Ratio() const { return measuredNanoseconds / baselineNanoseconds; }
};

namespace call_timing {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 9;
constexpr double kRoundNanoseconds = 40e6;

// The clock is read only twice around the whole loop, so its cost is spread over the iterations,
// which must be more than zero.
template <typename Call>
double NanosecondsPerCall(Call &call, long iterations) {
  const Clock::time_point start = Clock::now();
  for (long i = 0; i < iterations; ++i) call();
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
         static_cast<double>(iterations);
}

// Doubles the count until a trial lasts a quarter of a round, 10 ms, then takes four times that. A
// call of 100 ns stops at 131072 iterations (13.1 ms) and gets 524288, about 52 ms.
template <typename Call>
long IterationsPerRound(Call &call) {
  long iterations = 16;
  while (NanosecondsPerCall(call, iterations) * static_cast<double>(iterations) < kRoundNanoseconds / 4)
    iterations *= 2;
  return iterations * 4;
}

// Takes a copy because it sorts. The list must not be empty; of nine values it returns the fifth
// smallest.
inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace call_timing

template <typename Baseline, typename Measured>
CallTiming TimeAgainstBaseline(Baseline baseline, Measured measured) {
  using namespace call_timing;
  const long baselineIterations = IterationsPerRound(baseline);
  const long measuredIterations = IterationsPerRound(measured);
  std::vector<double> baselineTimes, measuredTimes;
  // Alternating the sides lets a slow change in machine speed affect both alike instead of
  // shifting the ratio.
  for (int round = 0; round < kRounds; ++round) {
    baselineTimes.push_back(NanosecondsPerCall(baseline, baselineIterations));
    measuredTimes.push_back(NanosecondsPerCall(measured, measuredIterations));
  }
  return {Median(baselineTimes), Median(measuredTimes)};
}
