// FormatMessageW over the system message table.
#include <windows.h>

#include <algorithm>
#include <string>

#include "oleaut/system_messages.h"

namespace {

constexpr DWORD kSupportedFlags =
    FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER;

DWORD Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

// The table is English; the neutral language asks for the default one.
bool IsAvailable(DWORD language) {
  const WORD primary = PRIMARYLANGID(language);
  return primary == LANG_NEUTRAL || primary == LANG_ENGLISH;
}

bool HasInserts(std::u16string_view text) { return text.find(u'%') != std::u16string_view::npos; }

}  // namespace

extern "C" DWORD FormatMessageW(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId, DWORD dwLanguageId,
                                LPWSTR lpBuffer, DWORD nSize, va_list *Arguments) {
  if (!(dwFlags & FORMAT_MESSAGE_FROM_SYSTEM) || (dwFlags & ~kSupportedFlags) || !lpBuffer) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (!IsAvailable(dwLanguageId)) return Fail(ERROR_RESOURCE_LANG_NOT_FOUND);
  const WCHAR *found = qx::oleaut::SystemMessageText(dwMessageId);
  if (!found) return Fail(ERROR_MR_MID_NOT_FOUND);
  const std::u16string_view text(found);
  // Filling inserts needs the arguments; IGNORE_INSERTS keeps them as text.
  if (!(dwFlags & FORMAT_MESSAGE_IGNORE_INSERTS) && HasInserts(text)) return Fail(ERROR_INVALID_PARAMETER);
  const DWORD length = static_cast<DWORD>(text.size());

  LPWSTR target = lpBuffer;
  if (dwFlags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
    // lpBuffer is then where the address of the new buffer goes; nSize the
    // least it must hold.
    const DWORD chars = std::max(nSize, length + 1);
    target = static_cast<LPWSTR>(LocalAlloc(LMEM_FIXED, chars * sizeof(WCHAR)));
    if (!target) return Fail(ERROR_NOT_ENOUGH_MEMORY);
    *reinterpret_cast<LPWSTR *>(lpBuffer) = target;
  } else if (nSize < length + 1) {
    return Fail(ERROR_INSUFFICIENT_BUFFER);
  }
  std::copy(text.begin(), text.end(), target);
  target[length] = 0;
  return length;
}
