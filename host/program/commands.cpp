// The Linux build's commands: the plug-in listing, playing tests with
// their log and report, and recording them (over the built-in engine, which
// is built for Linux).
#include "host/program/commands.h"

#include <cstdio>
#include <string>
#include <vector>

#include "host/program/play_command.h"
#include "host/program/plugins_command.h"
#include "host/program/record_command.h"
#include "host/program/report_command.h"
#include "host/program/run_checks.h"
#include "host/program/run_command.h"
#include "host/program/run_options.h"
#include "host/program/usage_command.h"

namespace qx::host::program {

int RunCommand(int count, char **arguments) {
  const std::string command = count >= 1 ? arguments[0] : "";
  const std::vector<std::string> rest(arguments + (count >= 1 ? 1 : 0), arguments + count);
  if (IsHelpRequest(command)) return PrintUsage(UsageText());
  if (IsVersionRequest(command)) return PrintVersion();
  try {
    if (command == "run") return RunTests(ReadRunOptions(rest));
    if (command == "play") return PlayTest(ReadRunOptions(rest));
    if (command == "record") return RecordTest(ReadRunOptions(rest));
    if (command == "report") return MergeReports(rest);
  } catch (const UsageError &error) {
    std::fprintf(stderr, "qxhost: %s\n%s", error.what(), UsageText());
    return 2;
  } catch (const RunRefused &error) {
    std::fprintf(stderr, "qxhost: %s\n", error.what());
    return 2;
  }
  // The plug-in listing, with or without its command's name.
  if (command == "plugins") {
    --count;
    ++arguments;
  }
  if (count > 1) {
    std::fprintf(stderr, "usage: qxhost [plugins] [product folder]\n");
    return 2;
  }
  const int status =
      ListPlugins(count == 1 ? std::optional<std::filesystem::path>(arguments[0]) : std::nullopt);
  if (command.empty()) std::printf("%s", RunHint());
  return status;
}

}  // namespace qx::host::program
