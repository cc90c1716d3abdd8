// The version of a program as its file's version resource gives it.
#pragma once
#include <windows.h>

#include <optional>

#include "qxcom/wstring.h"

namespace qxOpenApps {

// The high word of the most significant double word of the file version; none when
// the file cannot be read or has no version resource.
std::optional<WORD> FileMajorVersion(const qx::com::WString &path);

}  // namespace qxOpenApps
