// What the interpreter asks every so many instructions: whether the heap's
// budget is spent. A heap made with a DuktapeBudget as its user data is
// stopped with a RangeError once Spent() says so; a heap without user data
// runs unchecked.
#pragma once

namespace qx::host::duktape {

class DuktapeBudget {
 public:
  virtual bool Spent() = 0;

 protected:
  ~DuktapeBudget() = default;
};

}  // namespace qx::host::duktape
