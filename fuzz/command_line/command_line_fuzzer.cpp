// CommandLineToArgvW on an arbitrary UTF-16 command line (up to its first
// zero): it splits as the command-line rules do, in one block that
// LocalFree releases, and the arguments joined again split back the same
// (unless the program name holds a quote, which no file name does).
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "kernel/command_line.h"
#include "utf16_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::u16string input = qx_fuzz::Utf16Input(data, size);
  const std::u16string line(input.c_str());
  if (line.empty()) return 0;  // the program alone, by its own path
  int count = -1;
  LPWSTR *argv = CommandLineToArgvW(line.c_str(), &count);
  if (!argv || count < 1 || argv[count] != nullptr) std::abort();
  std::vector<std::u16string> arguments(argv, argv + count);
  LocalFree(argv);
  if (arguments != qx::platform::SplitCommandLine(line)) std::abort();
  if (arguments[0].find(u'"') != std::u16string::npos) return 0;
  if (qx::platform::SplitCommandLine(qx::platform::JoinCommandLine(arguments)) != arguments) std::abort();
  return 0;
}
