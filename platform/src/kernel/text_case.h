// The one case mapping of the platform layer, behind CharLowerW, LCMapStringW
// and every comparison of names without regard to case (paths, modules,
// environment variables, resource names).
#pragma once
#include <string_view>

namespace qx::platform {
char16_t LowerCaseChar(char16_t c);
char16_t UpperCaseChar(char16_t c);
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);
// Orders as Windows orders environment names: by their lower-cased form.
bool LessIgnoringCase(std::u16string_view a, std::u16string_view b);
}  // namespace qx::platform
