#include "host/engine/builtin/script/page_heap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace qx::host::engine::builtin {
namespace {

// Each block carries its size in front, so that freeing and growing keep
// the count of the heap's bytes right.
constexpr std::size_t kHeader = alignof(std::max_align_t);
// How often the interpreter checks the budget (its interrupt interval).
constexpr unsigned long long kInstructionsPerCheck = 256 * 1024;

std::size_t &SizeOf(void *block) {
  return *reinterpret_cast<std::size_t *>(static_cast<char *>(block) - kHeader);
}

}  // namespace

PageHeap::PageHeap(const HeapLimits &limits)
    : limits_(limits), context_(duk_create_heap(Allocate, Reallocate, Free, this, Fatal)) {
  if (!context_) throw std::bad_alloc();
}

PageHeap::~PageHeap() { duk_destroy_heap(context_); }

void PageHeap::StartEntry() {
  checks_ = 0;
  stop_ = HeapStop::kNone;
}

std::string PageHeap::StopText() const {
  if (stop_ == HeapStop::kBudget)
    return "it ran past its limit of " +
           std::to_string(limits_.budgetChecks * kInstructionsPerCheck / 1000000) + " million instructions";
  if (stop_ == HeapStop::kMemory)
    return "it needed more than its " + std::to_string(limits_.memoryBytes >> 20) + " MiB of memory";
  return {};
}

bool PageHeap::Spent() {
  if (++checks_ <= limits_.budgetChecks) return false;
  stop_ = HeapStop::kBudget;
  return true;
}

void *PageHeap::Allocate(void *udata, duk_size_t size) {
  auto &heap = *static_cast<PageHeap *>(udata);
  if (size == 0) return nullptr;
  if (heap.used_ + size > heap.limits_.memoryBytes) {
    heap.stop_ = HeapStop::kMemory;
    return nullptr;
  }
  char *raw = static_cast<char *>(std::malloc(size + kHeader));
  if (!raw) return nullptr;
  heap.used_ += size;
  *reinterpret_cast<std::size_t *>(raw) = size;
  return raw + kHeader;
}

void *PageHeap::Reallocate(void *udata, void *block, duk_size_t size) {
  if (!block) return Allocate(udata, size);
  if (size == 0) {
    Free(udata, block);
    return nullptr;
  }
  auto &heap = *static_cast<PageHeap *>(udata);
  const std::size_t old = SizeOf(block);
  if (size > old && heap.used_ + (size - old) > heap.limits_.memoryBytes) {
    heap.stop_ = HeapStop::kMemory;
    return nullptr;
  }
  char *raw = static_cast<char *>(std::realloc(static_cast<char *>(block) - kHeader, size + kHeader));
  if (!raw) return nullptr;
  heap.used_ = heap.used_ - old + size;
  *reinterpret_cast<std::size_t *>(raw) = size;
  return raw + kHeader;
}

void PageHeap::Free(void *udata, void *block) {
  if (!block) return;
  static_cast<PageHeap *>(udata)->used_ -= SizeOf(block);
  std::free(static_cast<char *>(block) - kHeader);
}

// Only an error thrown outside every protected call ends here; the page's
// entries are all protected, so this is a fault of ours.
void PageHeap::Fatal(void *, const char *message) {
  std::fprintf(stderr, "page script interpreter: fatal error: %s\n", message ? message : "");
  std::abort();
}

}  // namespace qx::host::engine::builtin
