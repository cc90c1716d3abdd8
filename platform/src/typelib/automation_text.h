// Texts handed out as automation strings.
#pragma once
#include <string>

#include <oleauto.h>

namespace qx::platform::typelib {

// Writes a new string the caller frees; a null out-argument means the
// caller does not want this text.
inline HRESULT CopyText(const std::u16string &text, BSTR *out) {
  if (!out) return S_OK;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

struct Documentation {
  const std::u16string &name;
  const std::u16string &docString;
  DWORD helpContext;
  const std::u16string &helpFile;
};

// The four answers of GetDocumentation; each out-argument may be null. On
// failure nothing is left allocated.
HRESULT WriteDocumentation(const Documentation &doc, BSTR *name, BSTR *docString, DWORD *helpContext,
                           BSTR *helpFile);

}  // namespace qx::platform::typelib
