#include "entry/open_apps_module.h"

#include "entry/load_refusal.h"
#include "entry/product_location.h"
#include "entry/services/type_library_registry.h"

namespace qxOpenApps {

using qx::com::WString;

CqxOpenAppsModule &CqxOpenAppsModule::Instance() {
  static CqxOpenAppsModule module;
  return module;
}

WString CqxOpenAppsModule::ModuleFileName() const {
  WString name(MAX_PATH, 0);
  for (;;) {
    const DWORD length = GetModuleFileNameW(instance_, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return WString();
    if (length < name.size()) {
      name.resize(length);
      return name;
    }
    name.resize(name.size() * 2);
  }
}

BOOL CqxOpenAppsModule::DllMain(HINSTANCE instance, DWORD reason, LPVOID, LifetimeHooks hooks) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      instance_ = instance;
      return OnProcessAttach(hooks);
    case DLL_PROCESS_DETACH:
      OnProcessDetach(hooks);
      return TRUE;
    default:
      return TRUE;
  }
}

BOOL CqxOpenAppsModule::OnProcessAttach(LifetimeHooks hooks) {
  const WString moduleFile = ModuleFileName();
  SetUpProductPath(moduleFile);

  const WString productFolder = GetProductPath();
  // With no product folder the first path would name a file at the root of
  // the current drive: refuse instead of loading whatever lies there.
  if (productFolder.empty()) {
    ReportUnknownProductFolder(GetProductPathVariableName());
    return FALSE;
  }
  const WString ownFolder = FolderOfFile(moduleFile);
  // The host's own type libraries and this library's; without any one of
  // them the test objects would lose members, so the load is refused. What
  // was loaded by then goes at the detach notification that follows a
  // refused attach.
  const WString libraries[] = {
      productFolder + OLESTR("\\Quorvix.exe"),
      ownFolder + OLESTR("\\qxOpenAppsWeb.pls"),
      ownFolder + OLESTR("\\qxOpenAppsWeb2.pls"),
      ownFolder + OLESTR("\\qxOpenAppServices.tlb"),
  };
  for (const WString &path : libraries) {
    // The system's loader takes no path of MAX_PATH characters or more (one
    // loader overruns its buffer on it): such a path is refused here.
    const HRESULT hr = path.size() >= MAX_PATH ? HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE)
                                               : TypeLibraryRegistry::Instance().AddTypeLibrary(path.c_str());
    if (FAILED(hr)) {
      ReportTypeLibraryNotLoaded(path, hr);
      return FALSE;
    }
  }
  for (const LifetimeHook &hook : hooks) {
    if (!hook.attach()) return FALSE;
  }
  return TRUE;
}

void CqxOpenAppsModule::OnProcessDetach(LifetimeHooks hooks) {
  for (auto hook = hooks.rbegin(); hook != hooks.rend(); ++hook) hook->detach();
  TypeLibraryRegistry::Instance().ReleaseAll();
}

}  // namespace qxOpenApps
