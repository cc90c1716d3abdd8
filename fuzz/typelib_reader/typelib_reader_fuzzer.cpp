// Loads arbitrary bytes as a type library. A load must either fail with a
// type library error (or E_FAIL, or out of memory) or give a library that
// answers every question without touching memory outside the bytes.
#include <cstdlib>

#include "library_walk.h"
#include "typelib/memory_type_library.h"

namespace {
bool IsLoadFailure(HRESULT hr) {
  return hr == E_FAIL || hr == E_OUTOFMEMORY || HRESULT_FACILITY(hr) == FACILITY_DISPATCH;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  ITypeLib *library = nullptr;
  const HRESULT hr = qx::platform::typelib::LoadTypeLibFromMemory(data, size, &library);
  if (FAILED(hr)) {
    if (!IsLoadFailure(hr) || library) std::abort();
    return 0;
  }
  typelib_walk::WalkLibrary(library);
  library->Release();
  return 0;
}
