// `qxhost help`, `--help`, `-h`: the usage; `--version`: the version.
#pragma once
#include <string_view>

namespace qx::host::program {

bool IsHelpRequest(std::string_view argument);
bool IsVersionRequest(std::string_view argument);
int PrintUsage(const char *usage);
int PrintVersion();
// The line the plug-in listing ends with: how to run a test.
const char *RunHint();

}  // namespace qx::host::program
