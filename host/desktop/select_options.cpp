/*
 * Finds the options of a select in one pass over the page's elements, by collecting the ids that
 * lie inside it.
 */
#include "host/desktop/select_options.h"

#include <algorithm>

#include "host/desktop/dom_reads.h"

namespace qx::host::desktop {

using qx::host::engine::ElementEntry;
using qx::host::engine::ElementId;

std::vector<ElementId> OptionsOf(const std::vector<ElementEntry> &entries, ElementId select) {
  std::vector<ElementId> inside{select};
  std::vector<ElementId> options;
  for (const ElementEntry &entry : entries) {
    // Relies on parents coming before their children: with select 5, group 6 in it and option 7 in
    // the group, 7 is found because 6 was added first.
    if (std::find(inside.begin(), inside.end(), entry.parent) == inside.end()) continue;
    inside.push_back(entry.id);
    if (ReadText(entry.object.Get(), OLESTR("tagName")) == OLESTR("OPTION")) options.push_back(entry.id);
  }
  return options;
}

}  // namespace qx::host::desktop
