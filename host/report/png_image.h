// Pictures as PNG files (libpng), and the base64 text that carries one in a
// JSON line and in a data: URL.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/render/picture.h"

namespace qx::host::report {

// Throws std::runtime_error when libpng fails.
std::vector<std::uint8_t> EncodePng(const qx::host::render::Picture &picture);
std::string Base64(const std::vector<std::uint8_t> &bytes);
// The reverse of both; throws std::runtime_error for a text or a file that
// is not one.
std::vector<std::uint8_t> FromBase64(std::string_view text);
qx::host::render::Picture DecodePng(const std::vector<std::uint8_t> &file);

}  // namespace qx::host::report
