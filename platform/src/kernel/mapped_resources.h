// The resource table of a mapped module, where it lies in memory.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>

namespace qx::platform {
// Empty when the module is not mapped or carries no table.
std::optional<std::span<const std::uint8_t>> MappedResourceSection(HMODULE module);
}  // namespace qx::platform
