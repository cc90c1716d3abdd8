// What a page's styles say about showing its elements, as a browser decides
// it from a small subset of CSS: "display: none" and "visibility: hidden"
// (or "visible", which shows an element inside a hidden one again), in an
// element's style attribute or in the page's <style> elements, whose rules
// are selectors of tag names, ids, classes and attributes, separated by
// white space for "inside" and by commas for "either". A rule of the style
// attribute wins over the sheets; of the sheets, the last that matches. An
// element not displayed takes everything in it along; a hidden one keeps
// its place but shows nothing and takes no click.
#pragma once
#include <vector>

#include "host/engine/builtin/dom_tree.h"

namespace qx::host::engine::builtin {

struct Showing {
  bool displayed = true;  // false: display none, here or on an ancestor
  bool visible = true;    // false: visibility hidden, inherited
};

// By node; texts follow their parent.
std::vector<Showing> ShowingOf(const DomTree &tree);

}  // namespace qx::host::engine::builtin
