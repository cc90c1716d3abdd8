// An owned automation string.
#pragma once
#include <oleauto.h>

#include <utility>

#include "qxcom/wstring.h"

namespace qx::com {

inline WString TextOf(BSTR s);

class Bstr {
 public:
  Bstr() noexcept = default;
  explicit Bstr(const OLECHAR *text) : s_(SysAllocString(text)) {}
  Bstr(const OLECHAR *text, UINT length) : s_(SysAllocStringLen(text, length)) {}
  explicit Bstr(WStringView text) : Bstr(text.data(), static_cast<UINT>(text.size())) {}
  Bstr(const Bstr &other) : s_(other.s_ ? SysAllocStringLen(other.s_, SysStringLen(other.s_)) : nullptr) {}
  Bstr(Bstr &&other) noexcept : s_(std::exchange(other.s_, nullptr)) {}
  ~Bstr() { SysFreeString(s_); }
  Bstr &operator=(Bstr other) noexcept {
    std::swap(s_, other.s_);
    return *this;
  }

  BSTR Get() const noexcept { return s_; }
  UINT Length() const noexcept { return SysStringLen(s_); }
  bool Empty() const noexcept { return Length() == 0; }
  WString Str() const { return TextOf(s_); }

  // Address for an out-argument; the old text is freed first.
  BSTR *Out() noexcept {
    SysFreeString(std::exchange(s_, nullptr));
    return &s_;
  }
  void Attach(BSTR s) noexcept {
    SysFreeString(s_);
    s_ = s;
  }
  BSTR Detach() noexcept { return std::exchange(s_, nullptr); }
  // A new copy for an out-argument the caller will free.
  HRESULT CopyTo(BSTR *out) const noexcept {
    if (!out) return E_POINTER;
    *out = s_ ? SysAllocStringLen(s_, SysStringLen(s_)) : nullptr;
    return (s_ && !*out) ? E_OUTOFMEMORY : S_OK;
  }

 private:
  BSTR s_ = nullptr;
};

// The text of an automation string; a null one is the empty text.
inline WString TextOf(BSTR s) { return s ? WString(s, SysStringLen(s)) : WString(); }

// A new automation string with the text, for an out-argument the caller
// will free; *out is null when the answer is not S_OK.
inline HRESULT CopyTextTo(WStringView text, BSTR *out) noexcept {
  if (!out) return E_POINTER;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace qx::com
