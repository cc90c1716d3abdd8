// The loop a call benchmark times its call in: Google Benchmark's on Linux,
// our own in the Windows cross build. A case is written once for both.
#pragma once
#ifdef QX_OWN_CALL_LOOP
#include <chrono>
#else
#include <benchmark/benchmark.h>
#endif

namespace callbench {

#ifdef QX_OWN_CALL_LOOP
class CallLoop {
 public:
  explicit CallLoop(long iterations) : iterations_(iterations) {}

  template <typename Call>
  void Run(Call call) {
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < iterations_; ++i) call();
    elapsed_ = std::chrono::steady_clock::now() - start;
  }
  long Iterations() const { return iterations_; }
  double Nanoseconds() const { return std::chrono::duration<double, std::nano>(elapsed_).count(); }

 private:
  long iterations_;
  std::chrono::steady_clock::duration elapsed_{};
};
#else
class CallLoop {
 public:
  explicit CallLoop(benchmark::State &state) : state_(state) {}

  template <typename Call>
  void Run(Call call) {
    for (auto _ : state_) call();
  }

 private:
  benchmark::State &state_;
};
#endif

// Keeps a value, and what it was computed from, from being optimised away.
template <typename T>
inline void Keep(const T &value) {
  asm volatile("" : : "m"(value) : "memory");
}

}  // namespace callbench
