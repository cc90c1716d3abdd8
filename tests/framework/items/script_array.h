// A script's array as the library sees it: a dispatch object whose "length"
// property gives n and whose properties "0" to "n-1" are the elements. The
// length may be set apart from the elements, to show that only "length"
// counts; a name it lacks fails the lookup.
#pragma once
#include <oaidl.h>

#include <optional>
#include <vector>

#include "qxcom/object.h"
#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qxOpenAppHook::testing {

class ScriptArray : public qx::com::ComObject<qx::com::MultiThreaded, IDispatch> {
 public:
  // Without a length, the number of elements.
  explicit ScriptArray(std::vector<qx::com::Variant> elements, std::optional<LONG> length = std::nullopt);

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **typeInfo) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID,
                                          DISPID *dispIds) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispId, REFIID, LCID, WORD flags, DISPPARAMS *params,
                                   VARIANT *result, EXCEPINFO *, UINT *) override;

  // The names looked up, in order.
  const std::vector<qx::com::WString> &NamesAsked() const noexcept { return namesAsked_; }

 private:
  static constexpr DISPID kLength = 1000;

  std::vector<qx::com::Variant> elements_;
  LONG length_;
  std::vector<qx::com::WString> namesAsked_;
};

}  // namespace qxOpenAppHook::testing
