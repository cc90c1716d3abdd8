// Automation strings. One block holds the byte length (4 bytes), the text
// and a terminating zero; the BSTR points at the text, so it reads as an
// ordinary zero-terminated string while the prefix keeps embedded zeros.
#include <oleauto.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kPrefix = sizeof(DWORD);
constexpr std::size_t kTerminator = sizeof(OLECHAR);
// The byte length must fit the prefix together with the block around it.
constexpr std::size_t kMaxBytes = 0xFFFFFFFFu - kPrefix - kTerminator;

// A new string of `bytes` bytes copied from `source`, or zeros without one.
BSTR AllocateBytes(const void *source, std::size_t bytes) {
  if (bytes > kMaxBytes) return nullptr;
  auto *block = static_cast<BYTE *>(std::malloc(kPrefix + bytes + kTerminator));
  if (!block) return nullptr;
  const DWORD length = static_cast<DWORD>(bytes);
  std::memcpy(block, &length, kPrefix);
  BYTE *text = block + kPrefix;
  if (source) {
    std::memcpy(text, source, bytes);
  } else {
    std::memset(text, 0, bytes);
  }
  std::memset(text + bytes, 0, kTerminator);
  return reinterpret_cast<BSTR>(text);
}

BYTE *BlockOf(BSTR s) { return reinterpret_cast<BYTE *>(s) - kPrefix; }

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
  // The new text may be a part of the old one, so copy before freeing.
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
  std::memcpy(&length, BlockOf(bstr), kPrefix);
  return length;
}

UINT SysStringLen(BSTR pbstr) { return SysStringByteLen(pbstr) / sizeof(OLECHAR); }

}  // extern "C"
