// Runs the cases as Google Benchmark benchmarks and reports their times.
#include <benchmark/benchmark.h>

#include "call_cases.h"

namespace {

// Keeps the usual console output and gathers the times beside it, handing them over when the runs
// are finished.
class TimingsReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Aggregates are left out because a mean or median would count as one more repetition. The
    // function name lacks the repetition suffix, so it equals the case name that ReportTimings
    // looks up.
    for (const Run &run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        timings_.Add(run.run_name.function_name, run.GetAdjustedRealTime());
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    callbench::ReportTimings(timings_);
  }

 private:
  callbench::Timings timings_;
};

}  // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  // The lambda copies the function pointer because the list of cases is gone before the benchmarks
  // run.
  for (const callbench::CallCase &c : callbench::CallCases())
    benchmark::RegisterBenchmark(c.name.c_str(),
                                 [run = c.run](benchmark::State &state) {
                                   callbench::CallLoop loop(state);
                                   run(loop);
                                 })
        ->Repetitions(callbench::kRepetitions)
        ->Unit(benchmark::kNanosecond);
  TimingsReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
