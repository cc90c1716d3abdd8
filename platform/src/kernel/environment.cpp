// The process environment: a block of its own, seeded once from the POSIX
// environment and never written back, so that a value in Windows form (a
// PATH joined with ';') cannot break the POSIX side of the process.
#include <windows.h>

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "com/api_boundary.h"
#include "kernel/text_case.h"
#include "qxcom/utf8.h"

extern char **environ;

namespace {

// As on Windows, a value holds at most 32767 characters.
constexpr std::size_t kMaxValueLength = 32767;

struct NameLess {
  bool operator()(const std::u16string &a, const std::u16string &b) const {
    return qx::platform::LessIgnoringCase(a, b);
  }
};

class EnvironmentBlock {
 public:
  EnvironmentBlock() {
    // Of two POSIX names that differ only in case the first one stays.
    for (char **entry = environ; entry && *entry; ++entry) {
      const std::string_view text(*entry);
      const std::size_t equals = text.find('=', 1);
      if (equals == std::string_view::npos) continue;
      variables_.emplace(qx::com::FromUtf8(text.substr(0, equals)),
                         qx::com::FromUtf8(text.substr(equals + 1)));
    }
  }

  bool Get(const std::u16string &name, std::u16string *value) {
    std::lock_guard lock(mutex_);
    const auto found = variables_.find(name);
    if (found == variables_.end()) return false;
    *value = found->second;
    return true;
  }
  void Set(const std::u16string &name, const std::u16string &value) {
    std::lock_guard lock(mutex_);
    variables_.insert_or_assign(name, value);
  }
  void Remove(const std::u16string &name) {
    std::lock_guard lock(mutex_);
    variables_.erase(name);
  }

 private:
  std::mutex mutex_;
  std::map<std::u16string, std::u16string, NameLess> variables_;
};

EnvironmentBlock &Environment() {
  static EnvironmentBlock block;
  return block;
}

// A name may start with '=' (Windows keeps per-drive folders so) but holds
// no other.
bool ValidName(std::u16string_view name) {
  return !name.empty() && name.find(u'=', 1) == std::u16string_view::npos;
}

}  // namespace

extern "C" DWORD GetEnvironmentVariableW(LPCWSTR lpName, LPWSTR lpBuffer, DWORD nSize) {
  return qx::platform::Win32Boundary<DWORD>(0, [&]() -> DWORD {
    std::u16string value;
    if (!lpName || !ValidName(lpName) || !Environment().Get(lpName, &value)) {
      SetLastError(ERROR_ENVVAR_NOT_FOUND);
      return 0;
    }
    const auto length = static_cast<DWORD>(value.size());
    if (!lpBuffer || nSize <= length) return length + 1;  // the size needed, terminator included
    value.copy(lpBuffer, length);
    lpBuffer[length] = u'\0';
    // An empty value answers 0 like a failure; the error tells them apart.
    if (length == 0) SetLastError(ERROR_SUCCESS);
    return length;
  });
}

extern "C" BOOL SetEnvironmentVariableW(LPCWSTR lpName, LPCWSTR lpValue) {
  return qx::platform::Win32Boundary<BOOL>(FALSE, [&]() -> BOOL {
    if (!lpName || !ValidName(lpName)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    if (!lpValue) {
      Environment().Remove(lpName);  // removing what is not there succeeds too
      return TRUE;
    }
    const std::u16string value(lpValue);
    if (value.size() > kMaxValueLength) {
      SetLastError(ERROR_FILENAME_EXCED_RANGE);
      return FALSE;
    }
    Environment().Set(lpName, value);
    return TRUE;
  });
}
