// The terminal's view of a test: each log entry as it is written (where,
// kind, text, additional text, tested object), and while a wait runs, when
// the terminal is interactive, one progress line that is rewritten in place.
#pragma once
#include <cstdio>
#include <nlohmann/json.hpp>

#include "host/messages/progress_indicator.h"

namespace qx::host::program {

void PrintEntry(std::FILE *out, const nlohmann::ordered_json &line);
// Draws or clears the progress line on an interactive terminal.
void ShowProgress(std::FILE *out, const Indication &indication);

}  // namespace qx::host::program
