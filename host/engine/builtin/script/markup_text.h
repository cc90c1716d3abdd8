// Texts of a part of the tree as a page's script reads them: textContent
// (every text below, as written) and innerHTML (the markup of the children).
#pragma once
#include "host/engine/builtin/dom_tree.h"

namespace qx::host::engine::builtin {

qx::com::WString TextContent(const DomTree &tree, ElementId node);
qx::com::WString InnerMarkup(const DomTree &tree, ElementId element);

}  // namespace qx::host::engine::builtin
