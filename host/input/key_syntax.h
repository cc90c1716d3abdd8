// The host's key syntax: "[Name]" is a named key ("[Down]", "[Up]",
// "[Esc]"), every other character stands for itself, and a "[" that no "]"
// closes is a character too.
#pragma once
#include <vector>

#include "host/input/input_delivery.h"

namespace qx::host {

std::vector<KeyStroke> ParseKeyText(qx::com::WStringView text);
// The key text of one stroke, so that a character is never read as belonging
// to a named key.
qx::com::WString KeyTextOf(const KeyStroke &stroke);

}  // namespace qx::host
