// %XX escapes of URLs as the bytes they stand for.
#pragma once
#include <string>
#include <string_view>

namespace qx::host {

// Every %XX (two hexadecimal digits) as its byte; anything else as it is.
std::string PercentDecoded(std::string_view text);

}  // namespace qx::host
