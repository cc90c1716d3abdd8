// The command lines of `run`, `play`, `record` and `report`, read into options. A
// usage error throws UsageError, whose text says what is wrong.
#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/browsers/browser_kind.h"

namespace qx::host::program {

class UsageError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct Shard {
  int index = 1;  // from 1
  int count = 1;
};

// Which engine answers the browsers' pages.
enum class EngineKind { kBuiltin, kChromium };

struct RunOptions {
  std::vector<std::string> tests;  // the files as given
  browsers::NamedBrowser browser = browsers::DefaultBrowser();
  std::optional<std::filesystem::path> settings;
  std::optional<std::filesystem::path> log;
  std::optional<std::filesystem::path> report;
  std::optional<std::filesystem::path> junit;
  std::string grep;                              // run: only the files whose path holds it
  std::optional<std::filesystem::path> journal;  // play: where the test's lines go
  std::optional<std::filesystem::path> out;      // record: where the test goes
  EngineKind engine = EngineKind::kBuiltin;
  int browserCallLimitSeconds = 10;  // the real browser's time to answer one call
  bool realTime = false;             // always with the real browser
  int jobs = 1;
  Shard shard;
  int timeLimitSeconds = 600;  // wall clock, whatever the test's clock
  int memoryLimitMiB = 4096;   // each test process's address space, over the built-in engine
};

// `arguments` after the command's name.
RunOptions ReadRunOptions(const std::vector<std::string> &arguments);

// The tests of the shard: the distinct files in name order, every count-th
// from the shard's index on.
std::vector<std::string> ShardTests(std::vector<std::string> tests, const Shard &shard);

const char *UsageText();

}  // namespace qx::host::program
