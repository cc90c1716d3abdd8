#include "entry/plugin_factories.h"

namespace qxOpenApps {
namespace {

// The plug-in classes come with the browser support; until a class exists
// its factory says so and leaves the out-pointer empty.
HRESULT ClassNotAvailable(IrzBasePlugin **out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace

HRESULT CreateSilverlightPlugin(IrzBasePlugin **out) { return ClassNotAvailable(out); }
HRESULT CreateChromePlugin(IrzBasePlugin **out) { return ClassNotAvailable(out); }
HRESULT CreateOperaPlugin(IrzBasePlugin **out) { return ClassNotAvailable(out); }
HRESULT CreateSafariPlugin(IrzBasePlugin **out) { return ClassNotAvailable(out); }

}  // namespace qxOpenApps
