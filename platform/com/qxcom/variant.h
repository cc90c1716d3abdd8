// An owned automation value: VariantInit on construction, VariantClear on
// destruction, VariantCopy on copy.
#pragma once
#include <oleauto.h>

#include <utility>

#include "qxcom/com_ptr.h"

namespace qx::com {

class Variant : public VARIANT {
 public:
  Variant() noexcept { VariantInit(this); }
  Variant(const Variant &other) : Variant() { (void)VariantCopy(this, &other); }
  Variant(Variant &&other) noexcept : VARIANT(other) { VariantInit(&other); }
  explicit Variant(const VARIANT &other) : Variant() { (void)VariantCopy(this, &other); }
  ~Variant() { (void)VariantClear(this); }
  Variant &operator=(Variant other) noexcept {
    std::swap(static_cast<VARIANT &>(*this), static_cast<VARIANT &>(other));
    return *this;
  }

  static Variant Int(LONG value) noexcept {
    Variant v;
    v.vt = VT_I4;
    v.lVal = value;
    return v;
  }
  static Variant Bool(bool value) noexcept {
    Variant v;
    v.vt = VT_BOOL;
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
  }
  static Variant Double(double value) noexcept {
    Variant v;
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
  }
  // Copies the text; an allocation failure leaves the value empty.
  static Variant Text(const OLECHAR *text) noexcept {
    Variant v;
    v.bstrVal = SysAllocString(text);
    if (v.bstrVal || !text) v.vt = VT_BSTR;
    return v;
  }
  // Takes a counted reference to the object (an empty one gives a null
  // dispatch value, as automation passes "nothing").
  static Variant Dispatch(IDispatch *object) noexcept {
    Variant v;
    v.vt = VT_DISPATCH;
    v.pdispVal = object;
    if (object) object->AddRef();
    return v;
  }

  // Takes a counted reference to the object, as an unknown-object value.
  static Variant Unknown(IUnknown *object) noexcept {
    Variant v;
    v.vt = VT_UNKNOWN;
    v.punkVal = object;
    if (object) object->AddRef();
    return v;
  }

  // The object an object value (unknown or dispatch, or a reference to one)
  // holds, as a counted reference; empty for any other value.
  ComPtr<IUnknown> Object() const noexcept {
    switch (vt) {
      case VT_UNKNOWN:
        return punkVal;
      case VT_DISPATCH:
        return pdispVal;
      case VT_UNKNOWN | VT_BYREF:
        return ppunkVal ? *ppunkVal : nullptr;
      case VT_DISPATCH | VT_BYREF:
        return ppdispVal ? *ppdispVal : nullptr;
      default:
        return nullptr;
    }
  }

  void Clear() noexcept { (void)VariantClear(this); }
  // Address for an out-argument; the old value is cleared first.
  VARIANT *Out() noexcept {
    Clear();
    return this;
  }
  // Hands the value to the caller, leaving this one empty.
  VARIANT Detach() noexcept {
    VARIANT out = *this;
    VariantInit(this);
    return out;
  }
};

}  // namespace qx::com
