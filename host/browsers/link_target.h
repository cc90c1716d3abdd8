// Where a link or a form of a page leads, when that is a local page: a
// file: URL, an absolute path, or a path relative to the page's own file,
// without its query or fragment, and only when the file is there.
#pragma once
#include <filesystem>
#include <optional>

#include "qxcom/wstring.h"

namespace qx::host::browsers {

// `from` is the address of the page the link is on (its file's absolute path).
std::optional<std::filesystem::path> LocalPageOf(const qx::com::WString &target,
                                                 const qx::com::WString &from);

}  // namespace qx::host::browsers
