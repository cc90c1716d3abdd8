// A module's export as the function it is (through void *, which any
// function pointer converts to without a warning).
#pragma once
#include <windows.h>

namespace qxtest {

template <typename Function>
Function ExportAs(FARPROC proc) {
  return reinterpret_cast<Function>(reinterpret_cast<void *>(proc));
}

}  // namespace qxtest
