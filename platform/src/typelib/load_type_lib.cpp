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

HRESULT LoadFromFile(const std::string &path, ITypeLib **library) {
  std::vector<BYTE> bytes;
  const qx::platform::FileStatus status = qx::platform::ReadRegularFile(path, kMaxTypeLibrarySize, &bytes);
  // A module larger than any type library may still carry one.
  if (status != qx::platform::FileStatus::kRead && status != qx::platform::FileStatus::kTooLarge)
    return TYPE_E_CANTLOADLIBRARY;
  if (status == qx::platform::FileStatus::kTooLarge ||
      !qx::platform::typelib::HasMsftSignature(bytes.data(), bytes.size())) {
    std::vector<BYTE> resource;
    if (!qx::platform::ReadModuleFileResource(path, u"TYPELIB", MAKEINTRESOURCEW(1), &resource) ||
        resource.size() > kMaxTypeLibrarySize)
      return TYPE_E_CANTLOADLIBRARY;
    bytes.swap(resource);
  }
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
