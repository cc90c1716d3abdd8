// LoadTypeLib and LoadTypeLibEx: a type library file, or the type library
// resource of a module file.
#include <fstream>
#include <vector>

#include <windows.h>

#include "kernel/module_file_resource.h"
#include "kernel/paths.h"
#include "typelib/memory_type_library.h"
#include "typelib/msft_reader.h"

namespace {

bool ReadFileBytes(const std::string &path, std::vector<BYTE> *bytes) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  const std::streamoff size = file.tellg();
  if (size < 0) return false;
  bytes->resize(static_cast<std::size_t>(size));
  file.seekg(0);
  return static_cast<bool>(file.read(reinterpret_cast<char *>(bytes->data()), size));
}

}  // namespace

extern "C" HRESULT LoadTypeLibEx(LPCOLESTR szFile, REGKIND regkind, ITypeLib **pptlib) {
  if (!szFile || !pptlib) return E_INVALIDARG;
  *pptlib = nullptr;
  // Registering needs the type library registry, which this layer does not keep.
  if (regkind == REGKIND_REGISTER) return E_NOTIMPL;
  const std::string path = qx::platform::ToPosixPath(szFile);
  std::vector<BYTE> bytes;
  if (path.empty() || !ReadFileBytes(path, &bytes)) return TYPE_E_CANTLOADLIBRARY;
  if (!qx::platform::typelib::HasMsftSignature(bytes.data(), bytes.size())) {
    std::vector<BYTE> resource;
    if (!qx::platform::ReadModuleFileResource(path, u"TYPELIB", MAKEINTRESOURCEW(1), &resource))
      return TYPE_E_CANTLOADLIBRARY;
    bytes.swap(resource);
  }
  return qx::platform::typelib::LoadTypeLibFromMemory(bytes.data(), bytes.size(), pptlib);
}

extern "C" HRESULT LoadTypeLib(LPCOLESTR szFile, ITypeLib **pptlib) {
  return LoadTypeLibEx(szFile, REGKIND_DEFAULT, pptlib);
}
