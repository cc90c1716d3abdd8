// Reads a type library in the MSFT format into a library model. Every
// offset, count and index is checked against the bytes; a file that fails
// a check gives a TYPE_E_ code and no model.
#pragma once
#include <memory>

#include "typelib/library_model.h"

namespace qx::platform::typelib {

HRESULT ReadMsftLibrary(const BYTE *data, std::size_t size, std::unique_ptr<LibraryModel> *model) noexcept;

bool HasMsftSignature(const BYTE *data, std::size_t size);

}  // namespace qx::platform::typelib
