// Prints each benchmark's time as a ratio to its baseline of the same run:
// a benchmark named "X/Invoke" is compared with "X/Direct".
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run> &runs) override;
  void Finalize() override;

 private:
  std::map<std::string, double> nanoseconds_;  // by benchmark name
};
