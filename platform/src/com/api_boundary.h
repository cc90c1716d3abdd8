// The edge of the platform's API: its callers are C, or other modules, and
// no C++ exception may reach them. A function whose work can throw (it
// allocates, or calls what may) runs that work through one of these, which
// answers an escaping exception as the function's own failure.
#pragma once
#include <windows.h>

#include <new>

namespace qx::platform {

// E_OUTOFMEMORY for a failed allocation, E_UNEXPECTED for anything else.
template <typename Work>
HRESULT HResultBoundary(Work &&work) noexcept {
  try {
    return work();
  } catch (const std::bad_alloc &) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

// `failure` with the last error ERROR_NOT_ENOUGH_MEMORY for a failed
// allocation, ERROR_INTERNAL_ERROR for anything else.
template <typename Result, typename Work>
Result Win32Boundary(Result failure, Work &&work) noexcept {
  try {
    return work();
  } catch (const std::bad_alloc &) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  } catch (...) {
    SetLastError(ERROR_INTERNAL_ERROR);
  }
  return failure;
}

}  // namespace qx::platform
