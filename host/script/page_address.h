// What browser.open(...) is given: a page file (a path, relative to the test
// file's folder, or a file: URL) or a page's HTML itself (a data: URL, its
// text percent-encoded or in base64).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qx::host::script {

struct PageAddress {
  std::filesystem::path file;       // when no HTML is given
  std::optional<std::string> html;  // a data: URL's page, UTF-8
};

// Throws ScriptError for a data: URL that cannot be read.
PageAddress ReadPageAddress(std::string_view text, const std::filesystem::path &folder);

}  // namespace qx::host::script
