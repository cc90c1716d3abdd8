// Loads arbitrary bytes through LoadTypeLibEx from a file, as a type library
// or as a module's type library resource. A load either fails with a type
// library error (or E_FAIL, or out of memory) or gives a library that
// answers every question without touching memory it should not.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "library_walk.h"

namespace {

bool IsLoadFailure(HRESULT hr) {
  return hr == E_FAIL || hr == E_OUTOFMEMORY || HRESULT_FACILITY(hr) == FACILITY_DISPATCH;
}

// One file per fuzzing process, in memory where there is such storage, gone
// when the process ends.
const std::string &ScratchPath() {
  static const std::string path = [] {
    std::atexit([] { std::remove(ScratchPath().c_str()); });
    return (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
           "/qx_typelib_file_" + std::to_string(getpid()) + ".tlb";
  }();
  return path;
}

std::u16string WindowsPath(const std::string &posix) {
  std::u16string path = u"Z:";
  for (char c : posix) path += c == '/' ? u'\\' : static_cast<char16_t>(c);
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  std::FILE *file = std::fopen(ScratchPath().c_str(), "wb");
  if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
  static const std::u16string path = WindowsPath(ScratchPath());
  ITypeLib *library = nullptr;
  const HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library);
  if (FAILED(hr)) {
    if (!IsLoadFailure(hr) || library) std::abort();
    return 0;
  }
  typelib_walk::WalkLibrary(library);
  library->Release();
  return 0;
}
