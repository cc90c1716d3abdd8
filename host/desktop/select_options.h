// The options of a select among a page's elements.
#pragma once
#include <vector>

#include "host/engine/page.h"

namespace qx::host::desktop {

// The options of the select, also those inside its groups, in order.
std::vector<qx::host::engine::ElementId> OptionsOf(const std::vector<qx::host::engine::ElementEntry> &entries,
                                                   qx::host::engine::ElementId select);

}  // namespace qx::host::desktop
