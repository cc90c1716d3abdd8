// Runs the cases in our own loop: each sized once to take about a third of a
// second, then the repetitions, each going through all cases in turn.
#include <cstdio>

#include "call_cases.h"

namespace {

constexpr double kRepetitionNanoseconds = 3e8;

long IterationsFor(const callbench::CallCase &c) {
  for (long iterations = 1024;; iterations *= 2) {
    callbench::CallLoop loop(iterations);
    c.run(loop);
    if (loop.Nanoseconds() >= kRepetitionNanoseconds / 8)
      return static_cast<long>(static_cast<double>(iterations) * kRepetitionNanoseconds / loop.Nanoseconds());
  }
}

}  // namespace

int main() {
  const std::vector<callbench::CallCase> cases = callbench::CallCases();
  std::vector<long> iterations;
  for (const callbench::CallCase &c : cases) iterations.push_back(IterationsFor(c));
  callbench::Timings timings;
  for (int repetition = 0; repetition < callbench::kRepetitions; ++repetition) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      callbench::CallLoop loop(iterations[i]);
      cases[i].run(loop);
      const double perCall = loop.Nanoseconds() / static_cast<double>(loop.Iterations());
      std::printf("%-40s %10.1f ns  (%ld calls)\n", cases[i].name.c_str(), perCall, loop.Iterations());
      timings.Add(cases[i].name, perCall);
    }
  }
  callbench::ReportTimings(timings);
  return 0;
}
