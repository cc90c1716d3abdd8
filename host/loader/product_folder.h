// Where the host finds its product folder, as the real host does: the folder
// it is told, else the one the product-path variable names, else the folder
// of the running program. Paths are Windows-style; drive Z: is the POSIX root.
#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "qxcom/wstring.h"

namespace qx::host {

inline constexpr const OLECHAR *kProductPathVariable = OLESTR("Quorvix10_Product_Path");

// A product folder that cannot be found; the text says why.
class ProductFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Z:\ and the components of the absolute form of a POSIX path (a path with
// a drive stays as it is, made absolute); throws
// ProductFolderError for a path that has no absolute form (the empty one).
qx::com::WString WindowsPathOf(const std::filesystem::path &path);

// Throws ProductFolderError when the folder named is empty, or when none is
// named and the program's own path is too long to tell its folder.
qx::com::WString FindProductFolder(const std::optional<std::filesystem::path> &named);

}  // namespace qx::host
