// Numbers as UTF-16 text, the way printf's "%d" and "%.8x" write them.
#pragma once
#include <cstdint>

#include "qxcom/wstring.h"

namespace qxOpenAppHook {

void AppendDecimal(qx::com::WString &text, std::int64_t value);
// Lower-case hexadecimal digits, at least minDigits of them.
void AppendHex(qx::com::WString &text, std::uint32_t value, int minDigits);

}  // namespace qxOpenAppHook
