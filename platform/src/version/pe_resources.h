// Resources of a Windows executable file (PE32 or PE32+), read from its bytes
// without loading it. Every offset and length is checked against the bytes:
// a damaged file answers an error, never a read outside them.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::platform::version {

enum class PeLookup {
  kFound,
  kNotAnImage,   // no PE headers, or headers that do not hold together
  kNoResources,  // an image without a resource table (or with a damaged one)
  kTypeNotFound,
  kNameNotFound,
};

// The first language of resource (type, name), both numbers. On kFound,
// *data holds the resource's bytes.
PeLookup FindPeResource(const std::uint8_t *file, std::size_t size, WORD type, WORD name,
                        std::vector<std::uint8_t> *data);

// The Windows error that a failed lookup stands for.
DWORD ErrorOf(PeLookup lookup);

}  // namespace qx::platform::version
