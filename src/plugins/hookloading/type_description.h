// What the plug-ins' open-application type descriptions share: the native
// object property's name as a new string, and the type icon from a bitmap
// resource of this library.
#pragma once
#include <windows.h>

namespace qxOpenApps {

// A new string of the name; E_OUTOFMEMORY when it cannot be made.
HRESULT NativeObjectPropertyName(const OLECHAR *name, BSTR *out);

// A new bitmap, the caller's, loaded from the resource of this library.
HRESULT LoadTypeIcon(WORD bitmap, HBITMAP *icon);

}  // namespace qxOpenApps
