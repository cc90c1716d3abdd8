// The Windows build's commands: the plug-in listing alone.
#include <cstdio>
#include <string_view>

#include "host/program/commands.h"
#include "host/program/plugins_command.h"
#include "host/program/usage_command.h"

namespace qx::host::program {
namespace {

constexpr const char *kUsage =
    "usage: qxhost [plugins] [product folder]\n"
    "       qxhost help | --help | -h | --version\n";

}  // namespace

// The order of the tests matters, because whatever none of them claims is taken as the product
// folder. Without arguments each test is skipped and the listing runs with no folder given.
int RunCommand(int count, char **arguments) {
  if (count >= 1 && IsHelpRequest(arguments[0])) return PrintUsage(kUsage);
  if (count >= 1 && IsVersionRequest(arguments[0])) return PrintVersion();
  // Without this test such a word would be passed on as a folder name.
  if (count >= 1 && (std::string_view(arguments[0]) == "run" || std::string_view(arguments[0]) == "report" ||
                     std::string_view(arguments[0]) == "record")) {
    std::fprintf(stderr, "qxhost: %s is built for Linux only; this build lists the plug-ins\n", arguments[0]);
    return 2;
  }
  // Dropping the word leaves the folder, if given, at arguments[0]: "plugins X" goes from a count
  // of 2 to 1, "plugins" alone to 0.
  if (count >= 1 && std::string_view(arguments[0]) == "plugins") {
    --count;
    ++arguments;
  }
  if (count > 1) {
    std::fprintf(stderr, "usage: qxhost [plugins] [product folder]\n");
    return 2;
  }
  return ListPlugins(count == 1 ? std::optional<std::filesystem::path>(arguments[0]) : std::nullopt);
}

}  // namespace qx::host::program
