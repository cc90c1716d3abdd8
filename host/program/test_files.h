// The test files a run plays: each file named as it is, each folder named
// as the `.js` files below it, in name order; with --grep only those whose
// path holds the text. A name that is no file or folder, a file that
// cannot be played, and a run left with no test file at all are usage
// errors (UsageError, RunRefused).
#pragma once
#include <string>
#include <vector>

namespace qx::host::program {

std::vector<std::string> FindTestFiles(const std::vector<std::string> &named, const std::string &grep);

}  // namespace qx::host::program
