// Automation strings. One block holds the byte length (4 bytes), the text
// and a terminating zero; the BSTR points at the text, so it reads as an
// ordinary zero-terminated string while the prefix keeps embedded zeros.
// As on Windows the text starts 8-byte aligned, the prefix at 4 mod 8: four
// bytes of padding lead the block.
#include <oleauto.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kPadding = 4;
constexpr std::size_t kPrefix = sizeof(DWORD);
constexpr std::size_t kHeader = kPadding + kPrefix;
constexpr std::size_t kTerminator = sizeof(OLECHAR);
// The byte length must fit the prefix together with the block around it.
constexpr std::size_t kMaxBytes = 0xFFFFFFFFu - kHeader - 2 * kTerminator;

BYTE *BlockOf(BSTR s) { return reinterpret_cast<BYTE *>(s) - kHeader; }

// Sets the length and zeroes from the end of the text to the end of the
// UTF-16 unit after it, so an odd byte length still ends in a whole zero
// character.
void SetLength(BYTE *text, std::size_t bytes) {
  const DWORD length = static_cast<DWORD>(bytes);
  std::memcpy(text - kPrefix, &length, kPrefix);
  const std::size_t end = (bytes + 1) / kTerminator * kTerminator + kTerminator;
  std::memset(text + bytes, 0, end - bytes);
}

// A block with room for `bytes` bytes of text, its length already set.
BYTE *NewText(std::size_t bytes) {
  if (bytes > kMaxBytes) return nullptr;
  auto *block = static_cast<BYTE *>(std::malloc(kHeader + bytes + 2 * kTerminator));
  if (!block) return nullptr;
  BYTE *text = block + kHeader;
  SetLength(text, bytes);
  return text;
}

// A new string of `bytes` bytes copied from `source`, or zeros without one.
BSTR AllocateBytes(const void *source, std::size_t bytes) {
  BYTE *text = NewText(bytes);
  if (!text) return nullptr;
  if (source) {
    std::memcpy(text, source, bytes);
  } else {
    std::memset(text, 0, bytes);
  }
  return reinterpret_cast<BSTR>(text);
}

// Where `source` points into the text of `s` (its terminator included), the
// characters from there to the end of that text; otherwise -1.
std::ptrdiff_t CharactersInsideFrom(BSTR s, const OLECHAR *source) {
  if (!s || !source) return -1;
  const auto first = reinterpret_cast<std::uintptr_t>(s);
  const auto at = reinterpret_cast<std::uintptr_t>(source);
  const UINT length = SysStringLen(s);
  if (at < first || at > first + length * sizeof(OLECHAR)) return -1;
  return static_cast<std::ptrdiff_t>(length - (at - first) / sizeof(OLECHAR));
}

// Reallocation whose text comes from the old string: from `from` on, or the
// old text itself without a source. Shrinking keeps the block; growing
// copies what the old text has and zeroes the rest.
INT ReAllocFromOldText(BSTR *pbstr, const OLECHAR *from, std::size_t available, UINT len) {
  const std::size_t kept = std::min<std::size_t>(available, len);
  const std::size_t bytes = static_cast<std::size_t>(len) * sizeof(OLECHAR);
  if (len <= SysStringLen(*pbstr)) {
    std::memmove(*pbstr, from, kept * sizeof(OLECHAR));
    SetLength(reinterpret_cast<BYTE *>(*pbstr), bytes);
    return TRUE;
  }
  BYTE *text = NewText(bytes);
  if (!text) return FALSE;
  std::memcpy(text, from, kept * sizeof(OLECHAR));
  std::memset(text + kept * sizeof(OLECHAR), 0, bytes - kept * sizeof(OLECHAR));
  SysFreeString(*pbstr);
  *pbstr = reinterpret_cast<BSTR>(text);
  return TRUE;
}

}  // namespace

extern "C" {

BSTR SysAllocString(const OLECHAR *psz) {
  if (!psz) return nullptr;
  return SysAllocStringLen(psz, static_cast<UINT>(std::char_traits<OLECHAR>::length(psz)));
}

BSTR SysAllocStringLen(const OLECHAR *strIn, UINT ui) {
  return AllocateBytes(strIn, static_cast<std::size_t>(ui) * sizeof(OLECHAR));
}

BSTR SysAllocStringByteLen(LPCSTR psz, UINT len) { return AllocateBytes(psz, len); }

INT SysReAllocStringLen(BSTR *pbstr, const OLECHAR *psz, UINT len) {
  if (!pbstr) return FALSE;
  if (*pbstr && !psz) return ReAllocFromOldText(pbstr, *pbstr, SysStringLen(*pbstr), len);
  const std::ptrdiff_t inside = CharactersInsideFrom(*pbstr, psz);
  if (inside >= 0) return ReAllocFromOldText(pbstr, psz, static_cast<std::size_t>(inside), len);
  BSTR copy = SysAllocStringLen(psz, len);
  if (!copy) return FALSE;
  SysFreeString(*pbstr);
  *pbstr = copy;
  return TRUE;
}

INT SysReAllocString(BSTR *pbstr, const OLECHAR *psz) {
  const UINT length = psz ? static_cast<UINT>(std::char_traits<OLECHAR>::length(psz)) : 0;
  return SysReAllocStringLen(pbstr, psz, length);
}

void SysFreeString(BSTR bstrString) {
  if (bstrString) std::free(BlockOf(bstrString));
}

UINT SysStringByteLen(BSTR bstr) {
  if (!bstr) return 0;
  DWORD length;
  std::memcpy(&length, reinterpret_cast<BYTE *>(bstr) - kPrefix, kPrefix);
  return length;
}

UINT SysStringLen(BSTR pbstr) { return SysStringByteLen(pbstr) / sizeof(OLECHAR); }

}  // extern "C"
