// UTF-8 (POSIX names, environment, command line) to and from UTF-16 (what
// the Windows API sees).
#pragma once
#include <string>
#include <string_view>

namespace qx::platform {
// Bytes that are not UTF-8 become U+FFFD, as Windows does for bad input.
std::u16string Utf8ToUtf16(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
}  // namespace qx::platform
