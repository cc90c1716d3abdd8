/*
 * Makes pages from HTML held in a file or in memory. LoadFile reads the bytes and passes them to
 * LoadHtml, so both take the same path from parsing to the finished page.
 */
#include "host/engine/builtin/builtin_engine.h"

#include <fstream>
#include <sstream>

#include "host/engine/builtin/builtin_page.h"
#include "host/engine/builtin/form_controls.h"
#include "host/engine/builtin/html_parser.h"

namespace qx::host::engine::builtin {

std::unique_ptr<Page> BuiltinEngine::LoadFile(const std::filesystem::path &file, const PageOptions &options) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PageLoadError("cannot read the page " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return LoadHtml(text.str(), options);
}

std::unique_ptr<Page> BuiltinEngine::LoadHtml(std::string_view utf8, const PageOptions &options) {
  DomTree tree = ParseHtml(utf8);
  // The controls are set up while the tree is still local; afterwards it moves into the model.
  InitialiseControls(tree);
  return std::make_unique<BuiltinPage>(std::make_shared<PageModel>(std::move(tree), options));
}

}  // namespace qx::host::engine::builtin
