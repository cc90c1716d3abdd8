// The storage of one call whose arguments need temporaries.
#pragma once
#include <cstddef>
#include <memory>

#include <oleauto.h>

namespace qx::platform::typelib {

// Members with up to this many parameters are called without allocating.
constexpr std::size_t kInlineParams = 8;

// The storage of one call: per parameter a temporary value and a pointer,
// and the argument addresses the call reads. Temporaries and the interfaces
// asked for on the way are let go when the call is over. Only the slots of
// the member's parameters are touched: this runs on every call.
class CallFrame {
 public:
  struct Slot {
    VARIANT temp;
    void *pointer;
    IUnknown *acquired;
  };

  explicit CallFrame(std::size_t params) : count_(params) {
    if (params > kInlineParams) {
      heapSlots_.reset(new Slot[params]);
      heapValues_.reset(new void *[params + 1]);
    }
    slots_ = params > kInlineParams ? heapSlots_.get() : inlineSlots_;
    values_ = params > kInlineParams ? heapValues_.get() : inlineValues_;
    for (std::size_t i = 0; i < params; ++i) {
      slots_[i].temp.vt = VT_EMPTY;  // what VariantInit does
      slots_[i].pointer = nullptr;
      slots_[i].acquired = nullptr;
    }
  }
  ~CallFrame() {
    for (std::size_t i = 0; i < count_; ++i) {
      if (slots_[i].temp.vt != VT_EMPTY) (void)VariantClear(&slots_[i].temp);
      if (slots_[i].acquired) slots_[i].acquired->Release();
    }
  }
  CallFrame(const CallFrame &) = delete;
  CallFrame &operator=(const CallFrame &) = delete;

  Slot &operator[](std::size_t i) { return slots_[i]; }
  void *&Value(std::size_t i) { return values_[i + 1]; }  // the instance comes first
  void **Values() { return values_; }

 private:
  std::size_t count_;
  Slot inlineSlots_[kInlineParams];
  void *inlineValues_[kInlineParams + 1];
  std::unique_ptr<Slot[]> heapSlots_;
  std::unique_ptr<void *[]> heapValues_;
  Slot *slots_;
  void **values_;
};

}  // namespace qx::platform::typelib
