// UTF-16 texts of the Windows side as UTF-8 for the recorder, files and
// terminals, and back.
#pragma once
#include <string>
#include <string_view>

#include "qxcom/wstring.h"

namespace qx::host {

// Unpaired surrogates become U+FFFD.
std::string ToUtf8(qx::com::WStringView text);
// A malformed or cut-off sequence becomes one U+FFFD.
qx::com::WString FromUtf8(std::string_view text);

}  // namespace qx::host
