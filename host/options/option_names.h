// The options a script or a settings file may name by a word instead of a
// GUID text.
#pragma once
#include <optional>
#include <string_view>

#include "host/text/guid_text.h"

namespace qx::host {

// The option a name or a GUID text names.
std::optional<GUID> NamedOption(std::string_view nameOrGuid);
// "delayBetweenEvents, stateChangeTimeout, captionCase or defaultScheme".
const char *OptionNames();

}  // namespace qx::host
