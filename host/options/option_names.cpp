/*
 * Turns an option's name into its GUID through a small table, and hands text the table lacks to
 * ParseGuid.
 */
#include "host/options/option_names.h"

#include "qxidentifiers.h"

namespace qx::host {
namespace {

struct Named {
  std::string_view name;
  const GUID &id;
};

const Named kNamedOptions[] = {{"delayBetweenEvents", qx::contract::kDelayBetweenEventsOption},
                               {"stateChangeTimeout", qx::contract::kStateChangeTimeoutOption},
                               {"captionCase", qx::contract::kCaptionCaseOption},
                               {"defaultScheme", qx::contract::kDefaultSchemeOption}};

}  // namespace

std::optional<GUID> NamedOption(std::string_view nameOrGuid) {
  // Case counts here, so "CaptionCase" matches nothing and goes on to ParseGuid.
  for (const auto &option : kNamedOptions)
    if (nameOrGuid == option.name) return option.id;
  return ParseGuid(nameOrGuid);
}

// Written out by hand, so a name added to kNamedOptions must be added here too.
const char *OptionNames() { return "delayBetweenEvents, stateChangeTimeout, captionCase or defaultScheme"; }

}  // namespace qx::host
