// Texts as the Windows API sees them: WCHAR is char16_t here and wchar_t on
// Windows, so library code spells its texts with these and OLESTR("...").
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

namespace qx::com {
using WString = std::basic_string<WCHAR>;
using WStringView = std::basic_string_view<WCHAR>;
}  // namespace qx::com
