#include "host/engine/builtin/builtin_engine.h"

#include <fstream>
#include <sstream>

#include "host/engine/builtin/builtin_page.h"
#include "host/engine/builtin/form_controls.h"
#include "host/engine/builtin/html_parser.h"

namespace qx::host::engine::builtin {

namespace {

// Far more than a test's page, far less than what would wear out the machine.
constexpr std::uintmax_t kLargestPage = 64u << 20;

}  // namespace

std::unique_ptr<Page> BuiltinEngine::LoadFile(const std::filesystem::path &file, const PageOptions &options) {
  // A device or a pipe would never end, or never start.
  std::error_code error;
  if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error))
    throw PageLoadError("cannot read the page " + file.string() + ": it is not a regular file");
  if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) > kLargestPage)
    throw PageLoadError("cannot read the page " + file.string() + ": it is larger than " +
                        std::to_string(kLargestPage >> 20) + " MiB");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PageLoadError("cannot read the page " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return LoadHtml(text.str(), options);
}

std::unique_ptr<Page> BuiltinEngine::LoadHtml(std::string_view utf8, const PageOptions &options) {
  DomTree tree = ParseHtml(utf8);
  InitialiseControls(tree);
  return std::make_unique<BuiltinPage>(std::make_shared<PageModel>(std::move(tree), options));
}

}  // namespace qx::host::engine::builtin
