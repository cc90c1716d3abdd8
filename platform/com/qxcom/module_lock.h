// The lock count of the module this code is linked into. Every COM object of
// a module holds one lock while it lives; the module may unload at zero.
// Each module (shared library or program) links its own copy of the counter,
// so modules built from this toolkit must keep their symbols to themselves
// (hidden visibility on ELF, as on PE).
#pragma once
#include <atomic>

namespace qx::com {

class ModuleLock {
 public:
  static long Lock() noexcept { return ++Counter(); }
  static long Unlock() noexcept { return --Counter(); }
  static long Count() noexcept { return Counter().load(); }

 private:
  static std::atomic<long> &Counter() noexcept {
    static std::atomic<long> count{0};
    return count;
  }
};

}  // namespace qx::com
