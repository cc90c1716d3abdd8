// A counted interface reference: the only way library code holds a COM object.
#pragma once
#include <unknwn.h>

#include <utility>

namespace qx::com {

template <typename T>
class ComPtr {
 public:
  ComPtr() noexcept = default;
  ComPtr(std::nullptr_t) noexcept {}
  ComPtr(T *p) noexcept : p_(p) { AddRefIfAny(); }  // NOLINT: implicit, like the toolkits it follows
  ComPtr(const ComPtr &other) noexcept : p_(other.p_) { AddRefIfAny(); }
  ComPtr(ComPtr &&other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U *, T *>>>
  ComPtr(const ComPtr<U> &other) noexcept : p_(other.Get()) {
    AddRefIfAny();
  }
  ~ComPtr() { Reset(); }

  ComPtr &operator=(ComPtr other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }

  T *Get() const noexcept { return p_; }
  T *operator->() const noexcept { return p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }

  // Address for an out-argument; whatever was held is released first.
  T **ReleaseAndGetAddressOf() noexcept {
    Reset();
    return &p_;
  }
  T **GetAddressOf() noexcept { return &p_; }

  void Reset() noexcept {
    if (T *old = std::exchange(p_, nullptr)) old->Release();
  }
  // Takes over a reference the caller owns.
  void Attach(T *p) noexcept {
    Reset();
    p_ = p;
  }
  // Hands the reference to the caller.
  T *Detach() noexcept { return std::exchange(p_, nullptr); }

  // Writes a counted copy to an out-argument (nullptr stays nullptr).
  template <typename U>
  HRESULT CopyTo(U **out) const noexcept {
    if (!out) return E_POINTER;
    *out = p_;
    if (p_) p_->AddRef();
    return S_OK;
  }

  template <typename U>
  HRESULT As(ComPtr<U> *out) const noexcept {
    if (!p_) {
      out->Reset();
      return E_POINTER;
    }
    return p_->QueryInterface(__uuidof(U), reinterpret_cast<void **>(out->ReleaseAndGetAddressOf()));
  }
  HRESULT AsIID(REFIID iid, ComPtr<IUnknown> *out) const noexcept {
    if (!p_) return E_POINTER;
    return p_->QueryInterface(iid, reinterpret_cast<void **>(out->ReleaseAndGetAddressOf()));
  }
  // The interface, or an empty reference when the object lacks it.
  template <typename U>
  ComPtr<U> Query() const noexcept {
    ComPtr<U> result;
    if (p_) (void)As(&result);
    return result;
  }

  friend bool operator==(const ComPtr &a, const ComPtr &b) noexcept { return a.p_ == b.p_; }
  friend bool operator!=(const ComPtr &a, const ComPtr &b) noexcept { return a.p_ != b.p_; }

 private:
  void AddRefIfAny() noexcept {
    if (p_) p_->AddRef();
  }
  T *p_ = nullptr;
};

}  // namespace qx::com
