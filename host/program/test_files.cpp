/*
 * Expands the names given to a run into a list of script files, checks them, then filters them by
 * text. Names keep their given order, and the files of one folder are sorted among themselves. A
 * file reached twice stays in the list twice.
 */
#include "host/program/test_files.h"

#include <algorithm>
#include <filesystem>

#include "host/program/run_checks.h"
#include "host/program/run_options.h"

namespace qx::host::program {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ScriptsBelow(const std::string &folder) {
  std::vector<std::string> scripts;
  std::error_code error;
  for (fs::recursive_directory_iterator at(folder, fs::directory_options::skip_permission_denied, error), end;
       !error && at != end; at.increment(error))
    if (at->path().extension() == ".js" && !at->is_directory(error)) scripts.push_back(at->path().lexically_normal().string());
  if (error) throw RunRefused("cannot read the folder " + folder + ": " + error.message());
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

}  // namespace

std::vector<std::string> FindTestFiles(const std::vector<std::string> &named, const std::string &grep) {
  if (named.empty()) throw UsageError("run takes at least one test file or folder");
  std::vector<std::string> files;
  for (const auto &name : named) {
    std::error_code error;
    // A missing name is no folder either, so it goes into the list as a file and ScriptFileFault
    // gets to report it.
    if (fs::is_directory(name, error)) {
      const std::vector<std::string> below = ScriptsBelow(name);
      files.insert(files.end(), below.begin(), below.end());
    } else {
      files.push_back(name);
    }
  }
  for (const auto &file : files)
    if (const std::string fault = ScriptFileFault(file); !fault.empty())
      throw RunRefused(
          "cannot play " + file + ": " + fault +
          (fault == "there is no such file" ? " (a shell pattern that matches nothing stays as typed)" : ""));
  // Filtering after the checks means a faulty file refuses the run even where the text would have
  // dropped it. An empty text is found in any path and drops nothing.
  std::erase_if(files, [&grep](const std::string &file) { return file.find(grep) == std::string::npos; });
  if (files.empty())
    throw UsageError(grep.empty() ? "no test file: the folders named hold no .js file"
                                  : "no test file's path holds \"" + grep + "\"");
  return files;
}

}  // namespace qx::host::program
