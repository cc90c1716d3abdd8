// The process command line. By default it is the POSIX argument list joined
// by Windows' quoting rules; a host that stands in for the real one sets its
// own, as the process that started it would have passed it.
#include "kernel/command_line.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <mutex>

#include "com/api_boundary.h"
#include "kernel/loaded_objects.h"
#include "kernel/paths.h"
#include "qxcom/utf8.h"

namespace {

std::u16string ProcessCommandLine() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::u16string> arguments;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
    arguments.push_back(qx::com::FromUtf8(bytes.substr(start, end - start)));
    start = end + 1;
  }
  // The program is named by its Windows path, as Windows starts programs.
  if (const auto program = qx::platform::FindLoadedObject(nullptr)) {
    if (arguments.empty()) arguments.emplace_back();
    arguments.front() = qx::platform::ToWindowsPath(program->path);
  }
  return qx::platform::JoinCommandLine(arguments);
}

struct CommandLine {
  std::mutex mutex;
  std::u16string text = ProcessCommandLine();
};

CommandLine &TheCommandLine() {
  static CommandLine commandLine;
  return commandLine;
}

}  // namespace

// The text stays where it is until the next SetCommandLine, as callers keep
// the pointer.
extern "C" LPWSTR GetCommandLineW() {
  return qx::platform::Win32Boundary<LPWSTR>(nullptr, [&]() -> LPWSTR {
    CommandLine &commandLine = TheCommandLine();
    std::lock_guard lock(commandLine.mutex);
    return commandLine.text.data();
  });
}

void qx::platform::SetCommandLine(const char16_t *commandLine) {
  CommandLine &current = TheCommandLine();
  std::lock_guard lock(current.mutex);
  current.text = commandLine ? commandLine : u"";
}

// One block holds the pointers, a null after them, and the texts, so that a
// single LocalFree releases it.
extern "C" LPWSTR *CommandLineToArgvW(LPCWSTR lpCmdLine, int *pNumArgs) {
  return qx::platform::Win32Boundary<LPWSTR *>(nullptr, [&]() -> LPWSTR * {
    if (!lpCmdLine || !pNumArgs) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    std::vector<std::u16string> arguments;
    if (*lpCmdLine) {
      arguments = qx::platform::SplitCommandLine(lpCmdLine);
    } else {
      // An empty line stands for the program alone.
      char16_t program[32768];
      GetModuleFileNameW(nullptr, program, 32768);
      arguments.emplace_back(program);
    }
    std::size_t characters = 0;
    for (const std::u16string &argument : arguments) characters += argument.size() + 1;
    const std::size_t pointers = (arguments.size() + 1) * sizeof(LPWSTR);
    auto *block = static_cast<LPWSTR *>(LocalAlloc(LMEM_FIXED, pointers + characters * sizeof(WCHAR)));
    if (!block) return nullptr;
    auto *text = reinterpret_cast<WCHAR *>(reinterpret_cast<BYTE *>(block) + pointers);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      block[i] = text;
      text = std::copy(arguments[i].begin(), arguments[i].end(), text);
      *text++ = u'\0';
    }
    block[arguments.size()] = nullptr;
    *pNumArgs = static_cast<int>(arguments.size());
    return block;
  });
}
