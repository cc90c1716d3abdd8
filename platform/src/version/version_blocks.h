// The blocks of a version resource: a tree of (key, value, children), each
// block starting with its length, its value's length and its type. Every
// block is checked to lie inside its parent and the whole inside the bytes.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string_view>

namespace qx::platform::version {

struct VersionValue {
  const BYTE *data = nullptr;
  UINT length = 0;  // in characters for a text value, else in bytes
};

// The value at a path such as "\\" (the root's, the fixed file information)
// or "\\StringFileInfo\\040904b0\\FileVersion"; keys compare without regard
// to case. False when there is none or the blocks on the way are damaged.
bool FindVersionValue(const BYTE *block, std::size_t size, std::u16string_view path, VersionValue *value);

// The length of the whole resource that starts at block, as its root says,
// or 0 when the root does not fit in size bytes.
std::size_t VersionResourceLength(const BYTE *block, std::size_t size);

}  // namespace qx::platform::version
