// Pictures as PNG files (libpng), and the base64 text that carries one in a
// JSON line and in a data: URL.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/render/picture.h"

namespace qx::host::report {

// Throws std::runtime_error when libpng fails.
std::vector<std::uint8_t> EncodePng(const qx::host::render::Picture &picture);
std::string Base64(const std::vector<std::uint8_t> &bytes);

}  // namespace qx::host::report
