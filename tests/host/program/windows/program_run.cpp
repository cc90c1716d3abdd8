/*
 * Starts a program with CreateProcessW, its stdout and stderr joined in one pipe, and returns its
 * output and exit code. The parent closes its own write end, without which the reading would never
 * end, and drains the pipe before it waits, so a full pipe cannot stall the child. A failed start
 * returns early with the system's error, status -1 and no output.
 */
#include <windows.h>

#include <stdexcept>

#include "program/program_run.h"
#include "qxtest/windows_path.h"

namespace qx::host::testing {
namespace {

// The quotes keep a word with spaces whole and let an empty word arrive as an argument.
std::wstring Quoted(const std::wstring &word) { return L"\"" + word + L"\""; }

std::wstring Wide(const std::string &text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

std::filesystem::path BuildTreePath(const char *path) {
  return std::filesystem::path(qxtest::WindowsPathOf(path));
}

ProgramRun RunProgram(const std::filesystem::path &program, const std::vector<std::string> &arguments) {
  SetEnvironmentVariableW(L"Quorvix10_Product_Path", nullptr);
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0)) throw std::runtime_error("no pipe");
  // The pipe is created with both ends inheritable; the child is to get only the write end.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  std::wstring commandLine = Quoted(program.wstring());
  for (const auto &argument : arguments) commandLine += L" " + Quoted(Wide(argument));
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      0, nullptr, nullptr, &startup, &process);
  // GetLastError is read before CloseHandle, which could replace the error.
  ProgramRun run{started ? 0 : static_cast<unsigned>(GetLastError()), -1, {}};
  CloseHandle(writeEnd);
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) run.output.append(buffer, got);
  CloseHandle(readEnd);
  if (!started) return run;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  run.status = static_cast<int>(status);
  std::erase(run.output, '\r');
  return run;
}

}  // namespace qx::host::testing
