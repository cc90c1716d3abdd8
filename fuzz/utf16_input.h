// The text targets read their input as UTF-16 code units, two bytes each
// (a last odd byte is dropped), so every code unit is reachable.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace qx_fuzz {

inline std::u16string Utf16Input(const std::uint8_t *data, std::size_t size) {
  std::u16string text;
  text.reserve(size / 2);
  for (std::size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  return text;
}

}  // namespace qx_fuzz
