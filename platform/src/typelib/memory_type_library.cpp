/*
 * Parses the bytes into a model, then moves its ownership into the type library object; a failed
 * read returns before that.
 */
#include "typelib/memory_type_library.h"

#include "typelib/msft_reader.h"
#include "typelib/type_library.h"

namespace qx::platform::typelib {

HRESULT LoadTypeLibFromMemory(const BYTE *data, std::size_t size, ITypeLib **library) noexcept {
  std::unique_ptr<LibraryModel> model;
  const HRESULT hr = ReadMsftLibrary(data, size, &model);
  if (FAILED(hr)) return hr;
  return TypeLibrary::Create(std::move(model), library);
}

}  // namespace qx::platform::typelib
