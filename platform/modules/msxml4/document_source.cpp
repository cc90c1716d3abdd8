#include "document_source.h"

#include <fstream>
#include <iterator>
#include <string>

#include "kernel/paths.h"

namespace qx::msxml {
namespace {

// "c:\x" has a drive, "http://x" or "file:x" a scheme.
bool HasScheme(std::u16string_view name) {
  const size_t colon = name.find(u':');
  return colon != std::u16string_view::npos && colon > 1;
}

bool ReadFile(const std::string &path, std::string *content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  content->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A document type with a SYSTEM or PUBLIC identifier anywhere in it refers
// to something outside the file: an external subset or external entities.
bool RefersOutside(const char *doctype) {
  const std::string text(doctype);
  return text.find("SYSTEM") != std::string::npos || text.find("PUBLIC") != std::string::npos;
}

}  // namespace

bool ParseLocalFile(const OLECHAR *windowsPath, const ParseSettings &settings, pugi::xml_document *document) {
  const std::u16string name(windowsPath);
  if (name.empty() || HasScheme(name)) return false;
  const std::string path = qx::platform::ToPosixPath(name.c_str());
  std::string content;
  if (path.empty() || !ReadFile(path, &content)) return false;
  constexpr unsigned kOptions = pugi::parse_default | pugi::parse_declaration | pugi::parse_comments |
                                pugi::parse_pi | pugi::parse_doctype;
  if (!document->load_buffer(content.data(), content.size(), kOptions)) return false;
  for (pugi::xml_node node : document->children()) {
    if (node.type() != pugi::node_doctype) continue;
    if (settings.validate) return false;
    if (settings.resolveExternals && RefersOutside(node.value())) return false;
  }
  return true;
}

}  // namespace qx::msxml
