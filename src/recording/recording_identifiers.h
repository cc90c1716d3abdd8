// The identifiers of the host's recorder that the web controls analyzer
// compares, reads and passes; their meaning beyond that is the host's.
#pragma once
#include "qxidentifiers.h"

namespace qxOpenApps::recording {

using namespace qx::contract::recorder;

}  // namespace qxOpenApps::recording
