#include "plugins/hookloading/type_description.h"

#include <oleauto.h>

#include "entry/open_apps_module.h"
#include "qxcom/result.h"

namespace qxOpenApps {

HRESULT NativeObjectPropertyName(const OLECHAR *name, BSTR *out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  *out = SysAllocString(name);
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT LoadTypeIcon(WORD bitmap, HBITMAP *icon) {
  QX_RETURN_E_POINTER_IF_NULL(icon);
  *icon = LoadBitmapW(CqxOpenAppsModule::Instance().ModuleInstance(), MAKEINTRESOURCEW(bitmap));
  if (*icon) return S_OK;
  // A failure that sets no error is still one.
  const DWORD error = GetLastError();
  return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
}

KeptBitmap::~KeptBitmap() {
  if (bitmap_) DeleteObject(bitmap_);
}

HRESULT KeptBitmap::Get(HBITMAP *icon) {
  QX_RETURN_E_POINTER_IF_NULL(icon);
  if (!bitmap_) bitmap_ = LoadBitmapW(CqxOpenAppsModule::Instance().ModuleInstance(), resource_);
  *icon = bitmap_;
  return S_OK;
}

}  // namespace qxOpenApps
