// The browser sends no packet anywhere: its processes are in a network
// namespace of their own whose only interface is loopback.
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "chromium_test.h"

namespace qx::host::engine::testing {
namespace {

namespace fs = std::filesystem;

// Walks /proc once, so a process that starts or ends meanwhile may be missed. For one that is
// already gone getpgid returns -1, which matches no group as long as the caller passes a positive
// one.
std::vector<pid_t> ProcessesOfGroup(pid_t group) {
  std::vector<pid_t> found;
  for (const auto &entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    // Names such as "self" or "net" must be skipped here, since std::stoi throws on text without
    // digits.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = std::stoi(name);
    if (getpgid(pid) == group) found.push_back(pid);
  }
  return found;
}

// The interfaces of the process's network namespace.
std::vector<std::string> InterfacesOf(pid_t process) {
  std::ifstream in("/proc/" + std::to_string(process) + "/net/dev");
  std::vector<std::string> names;
  std::string line;
  // The kernel's table opens with two heading lines, which are not interfaces.
  for (int skip = 0; skip < 2 && std::getline(in, line); ++skip) {
  }
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    // The table writes a name with its colon, so "lo:" becomes "lo".
    if (!name.empty() && name.back() == ':') name.pop_back();
    names.push_back(name);
  }
  return names;
}

TEST_F(ChromiumTest, TheBrowserHasOnlyLoopback) {
  Load("<p>offline</p>");
  const pid_t group = Engine().BrowserGroup();
  ASSERT_GT(group, 0);
  const std::vector<pid_t> processes = ProcessesOfGroup(group);
  const fs::path ours = fs::read_symlink("/proc/self/ns/net");
  int browsers = 0;
  for (const pid_t process : processes) {
    std::error_code unreadable;
    const fs::path program = fs::read_symlink("/proc/" + std::to_string(process) + "/exe", unreadable);
    // An exe link that can't be read leaves an empty path, which is skipped here too.
    if (program != chromium::BrowserProcess::ProgramPath()) continue;  // the guardian
    ++browsers;
    std::error_code error;
    const fs::path theirs = fs::read_symlink("/proc/" + std::to_string(process) + "/ns/net", error);
    if (error) continue;  // a process that ended meanwhile
    EXPECT_NE(ours, theirs) << "process " << process << " shares the host's network";
    EXPECT_EQ(std::vector<std::string>{"lo"}, InterfacesOf(process)) << "process " << process;
  }
  // Without this count the test would pass when the loop skipped every process.
  EXPECT_GE(browsers, 2) << "the browser and its page's renderer at least";
}

}  // namespace
}  // namespace qx::host::engine::testing
