// A program of call benchmarks: its cases, each a call timed in a loop, and
// what it reports from their times. The program defines CallCases and
// ReportTimings; the driver of the target runs the cases, five repetitions
// of each, and hands over the times.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "call_loop.h"

namespace callbench {

struct CallCase {
  std::string name;
  void (*run)(CallLoop &loop);
};

constexpr int kRepetitions = 5;

// Nanoseconds per call of each case, one figure per repetition, in the
// order of the cases.
class Timings {
 public:
  void Add(const std::string &name, double nanoseconds);
  const std::vector<double> *Of(const std::string &name) const;
  const std::vector<std::pair<std::string, std::vector<double>>> &All() const { return cases_; }

 private:
  std::vector<std::pair<std::string, std::vector<double>>> cases_;
};

std::vector<CallCase> CallCases();
void ReportTimings(const Timings &timings);

// Prints each case's minimum, median and maximum, and its ratio to the
// baseline's time of the same repetition, as minimum, median and maximum.
void PrintRatios(const Timings &timings, const std::string &baseline);
// The same for two cases of a program of several questions.
void PrintPair(const Timings &timings, const std::string &baseline, const std::string &other);
double Median(std::vector<double> values);

}  // namespace callbench
