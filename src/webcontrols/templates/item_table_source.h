// The item table that checkpoints read from a combo box or list box: one
// column, "Value" in the web controls, whose rows are the items. It reads
// through the object's own item members, so each read prepares as they do.
#pragma once
#include "qxcom/com_ptr.h"
#include "qxtabledatasource.h"
#include "webcontrols/templates/guarded.h"

namespace qxOpenAppHook {

// Object has get_wItemCount, get_wItem and GetValueColumnName, and answers
// IUnknown through its IqxCtrlBase.
template <typename Object>
class CqxItemTableSource : public IqxCtrlTableDataSource {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override {
    return Identity()->QueryInterface(iid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return Identity()->AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return Identity()->Release(); }

  HRESULT STDMETHODCALLTYPE GetRowCount(LONG *count) override { return Self()->get_wItemCount(count); }
  HRESULT STDMETHODCALLTYPE GetColumnCount(LONG *count) override {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetColumnName(LONG column, BSTR *name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    if (column != 0) return E_INVALIDARG;
    return GuardedMemberOf(Self(), [&] { return CopyText(Self()->GetValueColumnName(), name); });
  }
  HRESULT STDMETHODCALLTYPE GetCellValue(LONG row, LONG column, VARIANT *value) override {
    if (!value) return E_POINTER;
    VariantInit(value);
    if (column != 0) return E_INVALIDARG;
    BSTR text = nullptr;
    const HRESULT hr = Self()->get_wItem(row, &text);
    if (FAILED(hr)) return hr;
    value->vt = VT_BSTR;
    value->bstrVal = text;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return S_OK; }

 protected:
  CqxItemTableSource() = default;
  ~CqxItemTableSource() = default;

  void *FindItemTable(REFIID iid) noexcept {
    return iid == __uuidof(IqxCtrlTableDataSource) ? static_cast<IqxCtrlTableDataSource *>(this) : nullptr;
  }

 private:
  Object *Self() noexcept { return static_cast<Object *>(this); }
  IUnknown *Identity() noexcept { return static_cast<IqxCtrlBase *>(Self()); }
};

}  // namespace qxOpenAppHook
