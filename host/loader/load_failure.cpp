#include "host/loader/load_failure.h"

#include <cstdio>

namespace qx::host {
namespace {

constexpr DWORD kMessageCapacity = 1024;

// The system's text of a code, without its line break; a Windows error
// number wrapped in an HRESULT is looked up as the number.
qx::com::WString SystemText(HRESULT code) {
  const DWORD message =
      HRESULT_FACILITY(code) == FACILITY_WIN32 ? HRESULT_CODE(code) : static_cast<DWORD>(code);
  WCHAR buffer[kMessageCapacity] = {};
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      message, 0, buffer, kMessageCapacity, nullptr);
  qx::com::WString text(buffer, length < kMessageCapacity ? length : 0);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

qx::com::WString CodeText(HRESULT code) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(code));
  qx::com::WString text(hex, hex + std::char_traits<char>::length(hex));
  if (const auto system = SystemText(code); !system.empty()) text += OLESTR(": ") + system;
  return text;
}

}  // namespace

qx::com::WString LoadFailureText(HRESULT code, qx::com::WStringView account) {
  if (account.empty()) return CodeText(code);
  return qx::com::WString(account) + OLESTR(" (") + CodeText(code) + OLESTR(")");
}

}  // namespace qx::host
