// The host program run as a CI runs it: in a work folder of the test's
// own, its output (stdout and stderr as they came) and exit status kept,
// and the files it writes read back.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qx::host::testing {

struct HostRun {
  int status;          // the exit status; 128 and the signal for a program killed by one
  std::string output;  // stdout and stderr as they came
};

struct HostCall {
  std::vector<std::string> arguments;
  std::map<std::string, std::string> environment;  // added to the test's own
  std::vector<std::string> wrapper;                // a program the host runs under, as `unshare`
  std::string program;                             // another host program than the build tree's
};

// A folder for one test, removed after it.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder &) = delete;
  WorkFolder &operator=(const WorkFolder &) = delete;

  const std::filesystem::path &Path() const { return path_; }
  std::filesystem::path operator/(const std::string &name) const { return path_ / name; }
  // Writes the file (its folders made) and answers its path.
  std::filesystem::path Write(const std::string &name, const std::string &text) const;
  // A copy of a fixture file.
  std::filesystem::path Fixture(const std::string &fixture, const std::string &name = {}) const;

 private:
  std::filesystem::path path_;
};

// Runs the host program in the folder, to its end.
HostRun RunHost(const std::filesystem::path &folder, const HostCall &call);

// The host program started in the folder, its output into `output`.
class StartedHost {
 public:
  StartedHost(const std::filesystem::path &folder, const HostCall &call, const std::filesystem::path &output);
  ~StartedHost();
  void Signal(int signal) const;
  // Waits for the end; answers the status as HostRun does.
  int Wait();

 private:
  pid_t process_;
  bool waited_ = false;
};

std::string ReadFile(const std::filesystem::path &file);
// The log's lines, each parsed; a line that is no JSON is null.
std::vector<nlohmann::ordered_json> LogLines(const std::filesystem::path &log);
// The entries ("kind") of the log's lines.
std::vector<nlohmann::ordered_json> LogEntries(const std::filesystem::path &log);
// Waits, a little at a time, until the file holds the text: false when it
// did not within a generous limit.
bool AwaitText(const std::filesystem::path &file, const std::string &text);

}  // namespace qx::host::testing
