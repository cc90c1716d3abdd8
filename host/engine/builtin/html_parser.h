// Pages from HTML text, through gumbo: the whole HTML5 parsing algorithm, so
// any bytes give a tree (html, head and body are always there). Comments and
// the document type are dropped; texts inside head are kept only as the title.
#pragma once
#include <string_view>
#include <vector>

#include "host/engine/builtin/dom_tree.h"

namespace qx::host::engine::builtin {

DomTree ParseHtml(std::string_view utf8);
// Parses markup as the content of `parent` (innerHTML) and appends the nodes
// it makes to the tree, outside the document; answers them in order.
std::vector<ElementId> ParseFragment(DomTree &tree, ElementId parent, std::string_view utf8);

}  // namespace qx::host::engine::builtin
