// Where the host finds its product folder, as the real host does: the folder
// it is told, else the one the product-path variable names, else the folder
// of the running program. Paths are Windows-style; drive Z: is the POSIX root.
#pragma once
#include <filesystem>
#include <optional>

#include "qxcom/wstring.h"

namespace qx::host {

inline constexpr const OLECHAR *kProductPathVariable = OLESTR("Quorvix10_Product_Path");

// Z:\ and the components of the absolute form of a POSIX path.
qx::com::WString WindowsPathOf(const std::filesystem::path &path);

qx::com::WString FindProductFolder(const std::optional<std::filesystem::path> &named);

}  // namespace qx::host
