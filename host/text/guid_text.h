// GUIDs as the host writes them: braces and upper-case digits.
#pragma once
#include <windows.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace qx::host {

std::string GuidText(const GUID &id);
// Only the braced form; anything else is no GUID.
std::optional<GUID> ParseGuid(std::string_view text);

// The key of std::map<GUID, ...>.
struct GuidLess {
  bool operator()(const GUID &a, const GUID &b) const noexcept {
    return std::memcmp(&a, &b, sizeof(GUID)) < 0;
  }
};

}  // namespace qx::host
