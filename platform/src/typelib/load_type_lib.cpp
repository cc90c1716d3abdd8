// LoadTypeLib and LoadTypeLibEx: a type library file, or the type library
// resource of a module file.
#include <vector>

#include <windows.h>

#include "com/api_boundary.h"
#include "kernel/module_file_resource.h"
#include "kernel/paths.h"
#include "kernel/regular_file.h"
#include "typelib/memory_type_library.h"
#include "typelib/msft_reader.h"

namespace {

// A type library describes interfaces: even a large one is a few hundred
// kilobytes. Anything past this is no type library, and is not read.
constexpr std::uint64_t kMaxTypeLibrarySize = 16 * 1024 * 1024;

// A file that does not start as a type library is a module that may carry
// one: only its resource is read, not the whole module.
HRESULT LoadFromFile(const std::string &path, ITypeLib **library) {
  std::vector<BYTE> bytes;
  {
    const qx::platform::RegularFile file(path);
    if (file.status() != qx::platform::FileStatus::kRead) return TYPE_E_CANTLOADLIBRARY;
    BYTE start[4] = {};
    const bool typeLibrary = file.Read(0, start, sizeof start) &&
                             qx::platform::typelib::HasMsftSignature(start, sizeof start) &&
                             file.size() <= kMaxTypeLibrarySize;
    if (typeLibrary) {
      bytes.resize(file.size());
      if (!file.Read(0, bytes.data(), bytes.size())) return TYPE_E_CANTLOADLIBRARY;
    }
  }
  if (bytes.empty() &&
      (!qx::platform::ReadModuleFileResource(path, u"TYPELIB", MAKEINTRESOURCEW(1), &bytes) ||
       bytes.size() > kMaxTypeLibrarySize))
    return TYPE_E_CANTLOADLIBRARY;
  return qx::platform::typelib::LoadTypeLibFromMemory(bytes.data(), bytes.size(), library);
}

}  // namespace

extern "C" HRESULT LoadTypeLibEx(LPCOLESTR szFile, REGKIND regkind, ITypeLib **pptlib) {
  if (!szFile || !pptlib) return E_INVALIDARG;
  *pptlib = nullptr;
  // Registering needs the type library registry, which this layer does not keep.
  if (regkind == REGKIND_REGISTER) return E_NOTIMPL;
  return qx::platform::HResultBoundary([&] {
    const std::string path = qx::platform::ToPosixPath(szFile);
    return path.empty() ? TYPE_E_CANTLOADLIBRARY : LoadFromFile(path, pptlib);
  });
}

extern "C" HRESULT LoadTypeLib(LPCOLESTR szFile, ITypeLib **pptlib) {
  return LoadTypeLibEx(szFile, REGKIND_DEFAULT, pptlib);
}
