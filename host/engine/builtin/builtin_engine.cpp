#include "host/engine/builtin/builtin_engine.h"

#include <fstream>
#include <sstream>

#include "host/engine/builtin/builtin_page.h"
#include "host/engine/builtin/form_controls.h"
#include "host/engine/builtin/html_parser.h"
#include "qxcom/utf8.h"

namespace qx::host::engine::builtin {

std::unique_ptr<Page> BuiltinEngine::LoadFile(const std::filesystem::path &file, const PageOptions &options) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PageLoadError("cannot read the page " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  const std::filesystem::path absolute = std::filesystem::absolute(file).lexically_normal();
  const std::filesystem::path folder = absolute.parent_path();
  const std::u8string name = file.filename().u8string();
  const std::u8string path = absolute.generic_u8string();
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
  InitialiseControls(tree);
  auto model = std::make_shared<PageModel>(std::move(tree), options);
  auto page = std::make_unique<BuiltinPage>(model);
  model->StartScripts(folder, name, address);
  return page;
}

}  // namespace qx::host::engine::builtin
