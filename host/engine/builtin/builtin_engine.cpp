/*
 * Turns a file or a string of HTML into a page with its scripts started. LoadFile() checks and
 * reads the file and works out its folder, name and address; LoadHtml() has none of these and uses
 * about:blank. Both end in Load(), which parses, sets up the controls, builds the model and page,
 * then starts the scripts.
 */
#include "host/engine/builtin/builtin_engine.h"

#include <fstream>
#include <sstream>

#include "host/engine/builtin/builtin_page.h"
#include "host/engine/builtin/form_controls.h"
#include "host/engine/builtin/html_parser.h"
#include "qxcom/utf8.h"

namespace qx::host::engine::builtin {

namespace {

// Far more than a test's page, far less than what would wear out the machine.
constexpr std::uintmax_t kLargestPage = 64u << 20;

}  // namespace

std::unique_ptr<Page> BuiltinEngine::LoadFile(const std::filesystem::path &file, const PageOptions &options) {
  // A device or a pipe would never end, or never start.
  std::error_code error;
  // A missing file passes both checks and fails at the open below. The error_code forms keep these
  // checks from throwing filesystem errors of their own.
  if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error))
    throw PageLoadError("cannot read the page " + file.string() + ": it is not a regular file");
  // A file of exactly 64 MiB is still accepted.
  if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) > kLargestPage)
    throw PageLoadError("cannot read the page " + file.string() + ": it is larger than " +
                        std::to_string(kLargestPage >> 20) + " MiB");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PageLoadError("cannot read the page " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  // Made absolute first, as a bare file name has an empty parent path.
  const std::filesystem::path absolute = std::filesystem::absolute(file).lexically_normal();
  const std::filesystem::path folder = absolute.parent_path();
  const std::u8string name = file.filename().u8string();
  const std::u8string path = absolute.generic_u8string();
  // The folder is a local of this call, so the pointer is good only until Load() returns.
  return Load(text.str(), options, &folder, qx::com::FromUtf8(std::string(name.begin(), name.end())),
              u"file://" + qx::com::FromUtf8(std::string(path.begin(), path.end())));
}

std::unique_ptr<Page> BuiltinEngine::LoadHtml(std::string_view utf8, const PageOptions &options) {
  return Load(utf8, options, nullptr, u"about:blank", u"about:blank");
}

std::unique_ptr<Page> BuiltinEngine::Load(std::string_view utf8, const PageOptions &options,
                                          const std::filesystem::path *folder, const qx::com::WString &name,
                                          const qx::com::WString &address) {
  DomTree tree = ParseHtml(utf8);
  // Done before the scripts start, so that they find the controls already set up.
  InitialiseControls(tree);
  auto model = std::make_shared<PageModel>(std::move(tree), options);
  auto page = std::make_unique<BuiltinPage>(model);
  model->StartScripts(folder, name, address);
  return page;
}

}  // namespace qx::host::engine::builtin
