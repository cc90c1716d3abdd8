/*
 * Finds the product folder through an environment variable whose name depends on a command line
 * switch. SetUpProductPath must run before GetProductPath: it derives the folder from the module's
 * location when the variable has no value, and also puts it on the process's PATH. Both use the
 * same name function, so they agree on the variable.
 */
#include "entry/product_location.h"

#include <vector>

namespace qxOpenApps {
using qx::com::WString;

namespace {

constexpr WCHAR kProductPathVariable[] = OLESTR("Quorvix10_Product_Path");
constexpr WCHAR kAlternativeSuffix[] = OLESTR("Alternative");
constexpr WCHAR kExtensionsFolder[] = OLESTR("extensions");
constexpr DWORD kVariableBufferSize = 32767;

// A case-sensitive search of the whole command line, so the switch also counts inside a longer
// argument.
bool HasAlternativeSwitch() {
  const WString commandLine = GetCommandLineW();
  return commandLine.find(OLESTR("/UseAlternativeProductPath")) != WString::npos ||
         commandLine.find(OLESTR("-UseAlternativeProductPath")) != WString::npos;
}

// The variable's value, or false when it is not set (or does not fit).
bool ReadVariable(const WString &name, DWORD bufferSize, WString *value) {
  std::vector<WCHAR> buffer(bufferSize);
  const DWORD length = GetEnvironmentVariableW(name.c_str(), buffer.data(), bufferSize);
  // On success the length excludes the terminating null; for a short buffer it is the size needed.
  // With MAX_PATH (260), 259 characters still fit. An empty value also gives 0 and counts as not
  // set.
  if (length == 0 || length >= bufferSize) return false;
  value->assign(buffer.data(), length);
  return true;
}

}  // namespace

WString GetProductPathVariableName() {
  WString name = kProductPathVariable;
  if (HasAlternativeSwitch()) name += kAlternativeSuffix;
  return name;
}

WString GetProductPath() {
  WString path;
  // A value that does not fit MAX_PATH is no usable folder: answer none
  // rather than a cut one.
  if (!ReadVariable(GetProductPathVariableName(), MAX_PATH, &path)) path.clear();
  return path;
}

WString FolderOfFile(const WString &fileName) {
  const auto cut = fileName.find_last_of(OLESTR("\\:"));
  return cut == WString::npos ? WString() : fileName.substr(0, cut);
}

// An existing value wins, even one too long for GetProductPath, which then answers an empty path.
HRESULT SetUpProductPath(const WString &moduleFileName) {
  const WString variable = GetProductPathVariableName();
  WString existing;
  if (ReadVariable(variable, kVariableBufferSize, &existing)) return S_OK;

  WString folder = FolderOfFile(moduleFileName);
  if (!folder.empty()) CharLowerBuffW(folder.data(), static_cast<DWORD>(folder.size()));
  const auto lastSlash = folder.rfind(OLESTR('\\'));
  // The folder was lowercased to match the constant: "C:\App\Extensions" becomes "c:\app". Other
  // folders are kept whole.
  if (lastSlash != WString::npos && folder.compare(lastSlash + 1, WString::npos, kExtensionsFolder) == 0)
    folder.resize(lastSlash);
  SetEnvironmentVariableW(variable.c_str(), folder.c_str());

  WString searchPath;
  if (ReadVariable(OLESTR("PATH"), kVariableBufferSize, &searchPath) &&
      searchPath.find(folder) == WString::npos) {
    const WString extended = folder + OLESTR(";") + searchPath;
    SetEnvironmentVariableW(OLESTR("PATH"), extended.c_str());
  }
  return S_OK;
}

}  // namespace qxOpenApps
