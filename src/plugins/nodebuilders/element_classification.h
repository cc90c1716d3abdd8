// Which web control an element is, by its tag name and, for INPUT and
// SELECT elements, a few of its attributes. Tag names and attribute values
// are lower-cased, then compared exactly.
#pragma once
#include <optional>

#include "framework/driver/disp_driver.h"
#include "plugins/nodebuilders/web_control_kinds.h"

namespace qxOpenApps {

// Nothing for elements that get no test object; a failed read throws.
std::optional<WebControlKind> ClassifyElement(const qxOpenAppHook::CqxDispDriver &element, DISPID tagName);

}  // namespace qxOpenApps
