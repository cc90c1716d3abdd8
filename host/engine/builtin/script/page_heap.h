// The interpreter of one page: a duktape heap of its own, which can neither
// run for ever nor grow without end. Each entry into the page's scripts (a
// script at load, an event, a timer) gets a fresh budget of instructions; a
// script that spends it is stopped with an error, and so is one whose heap
// would pass its memory cap. The budget counts instructions, not time, so a
// page behaves the same however loaded the machine is and on the virtual
// clock too.
#pragma once
#include <duktape.h>

#include <cstddef>
#include <string>

#include "host/duktape/duktape_budget.h"

namespace qx::host::engine::builtin {

struct HeapLimits {
  // Checks of the budget, each about 256 Ki instructions.
  unsigned budgetChecks = 200;
  std::size_t memoryBytes = std::size_t{64} << 20;
};

// Why the last entry was stopped.
enum class HeapStop { kNone, kBudget, kMemory };

class PageHeap final : private qx::host::duktape::DuktapeBudget {
 public:
  explicit PageHeap(const HeapLimits &limits);
  ~PageHeap();
  PageHeap(const PageHeap &) = delete;
  PageHeap &operator=(const PageHeap &) = delete;

  duk_context *Context() const { return context_; }
  const HeapLimits &Limits() const { return limits_; }

  // Before each entry: a fresh budget, and no stop recorded.
  void StartEntry();
  HeapStop Stopped() const { return stop_; }
  // What a stop means, for a message.
  std::string StopText() const;

 private:
  bool Spent() override;
  static void *Allocate(void *udata, duk_size_t size);
  static void *Reallocate(void *udata, void *block, duk_size_t size);
  static void Free(void *udata, void *block);
  static void Fatal(void *udata, const char *message);

  HeapLimits limits_;
  unsigned checks_ = 0;
  std::size_t used_ = 0;
  HeapStop stop_ = HeapStop::kNone;
  duk_context *context_ = nullptr;
};

}  // namespace qx::host::engine::builtin
