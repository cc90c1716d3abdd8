/*
 * Builds the path of a hook file in this module's folder and loads its type library with
 * REGKIND_NONE, which registers nothing, so registration happens only after a successful load.
 */
#include "plugins/hookloading/hook_type_library.h"

#include <oleauto.h>

#include "entry/open_apps_module.h"
#include "entry/product_location.h"
#include "qxcom/com_ptr.h"

namespace qxOpenApps {

void RegisterHookTypeLibrary(const OLECHAR *file) {
  const qx::com::WString path =
      FolderOfFile(CqxOpenAppsModule::Instance().ModuleFileName()) + OLESTR("\\") + file;
  qx::com::ComPtr<ITypeLib> library;
  if (FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.ReleaseAndGetAddressOf())) || !library) return;
  (void)RegisterTypeLib(library.Get(), path.c_str(), nullptr);
}

}  // namespace qxOpenApps
