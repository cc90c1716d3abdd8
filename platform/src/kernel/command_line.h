// Windows' rules for command lines: how CommandLineToArgvW splits one and
// how a list of arguments is joined into one that splits back the same.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qx::platform {
// The program name is taken as written up to the first space or tab, or
// between quotes; the arguments follow the backslash and quote rules.
std::vector<std::u16string> SplitCommandLine(std::u16string_view commandLine);
std::u16string JoinCommandLine(const std::vector<std::u16string> &arguments);
}  // namespace qx::platform
