// Prints each benchmark's time as a ratio to its baseline of the same run:
// a benchmark named "X/Invoke" is compared with "X/Direct". With
// repetitions the medians are compared.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run> &runs) override;
  void Finalize() override;

 private:
  std::map<std::string, double> single_;   // by benchmark name
  std::map<std::string, double> medians_;  // the same, over repetitions
};
