// What the plug-ins' open-application type descriptions share: the native
// object property's name as a new string, and the type icon from a bitmap
// resource of this library, either the caller's or the plug-in's own.
#pragma once
#include <windows.h>

namespace qxOpenApps {

// A new string of the name; E_OUTOFMEMORY when it cannot be made.
HRESULT NativeObjectPropertyName(const OLECHAR *name, BSTR *out);

// A new bitmap, the caller's, loaded from the resource of this library.
HRESULT LoadTypeIcon(WORD bitmap, HBITMAP *icon);

// A type icon the caller owns: a new bitmap of the resource on each request.
template <WORD Bitmap>
struct CallersTypeIcon {
  HRESULT Get(HBITMAP *icon) const { return LoadTypeIcon(Bitmap, icon); }
};

// A type icon its plug-in owns: loaded from the named bitmap resource of
// this library on the first request, the same handle answered for every
// later one, deleted with the plug-in. A failed load answers 0 with S_OK and
// is tried again on the next request.
class KeptBitmap {
 public:
  explicit KeptBitmap(const OLECHAR *resource) noexcept : resource_(resource) {}
  KeptBitmap(const KeptBitmap &) = delete;
  KeptBitmap &operator=(const KeptBitmap &) = delete;
  ~KeptBitmap();

  HRESULT Get(HBITMAP *icon);

 private:
  const OLECHAR *resource_;
  HBITMAP bitmap_ = nullptr;
};

template <const OLECHAR *Resource>
struct KeptTypeIcon : KeptBitmap {
  KeptTypeIcon() noexcept : KeptBitmap(Resource) {}
};

}  // namespace qxOpenApps
