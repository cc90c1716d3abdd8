// Tests played by the product's host program on one engine, their log read
// back as lines that can be compared between engines: "test|kind|text|
// additional text" for an entry, "test|status" for a test's end.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qx::host::engine::testing {

struct PlayedEntries {
  int status = -1;  // the run's
  std::vector<std::string> lines;
  int errorsWithoutPicture = 0;
  std::string output;
};

// `tests` are script files; entries whose text starts with `ignored` (when
// given) are left out.
PlayedEntries PlayTests(const std::vector<std::string> &tests, const std::string &browser,
                        const std::string &engine, const std::filesystem::path &log,
                        const std::string &ignored = {});

// The lines that end a test.
std::vector<std::string> StatusLines(const PlayedEntries &entries);

}  // namespace qx::host::engine::testing
