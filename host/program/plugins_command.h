// The plug-in listing: loads the library from the product folder as the
// real host does and tells what it finds. Without a folder, the product-path
// variable or the program's own folder. Answers the exit status.
#pragma once
#include <filesystem>
#include <optional>

namespace qx::host::program {

int ListPlugins(const std::optional<std::filesystem::path> &folder);

}  // namespace qx::host::program
