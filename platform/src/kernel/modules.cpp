// LoadLibraryW and friends over dlopen, with the DllMain protocol: attach
// once the module is mapped, detach at its last FreeLibrary, and a FALSE
// from the attach unloads it again. Load and unload are serialised by one
// loader lock, which a DllMain may take again to load another module.
//
// Unlike Windows, only modules loaded through LoadLibraryW are notified: a
// module that the dynamic linker maps because another links it gets no
// attach, and modules still loaded when the process ends get no detach (their
// own static objects are gone by then). Hosts free what they load.
#include <dlfcn.h>
#include <link.h>
#include <windows.h>

#include <map>
#include <mutex>

#include "com/api_boundary.h"
#include "kernel/loaded_objects.h"
#include "kernel/module_image_check.h"
#include "kernel/module_search.h"
#include "kernel/paths.h"

namespace {

using EntryPoint = BOOL(WINAPI *)(HINSTANCE, DWORD, LPVOID);

// A module loaded through LoadLibraryW, counted as Windows counts loads.
struct LoadedModule {
  void *library;
  unsigned loads;
};

std::recursive_mutex &LoaderLock() {
  static std::recursive_mutex lock;
  return lock;
}

std::map<HMODULE, LoadedModule> &Modules() {
  static std::map<HMODULE, LoadedModule> modules;
  return modules;
}

HMODULE HandleOf(void *library) {
  link_map *map = nullptr;
  if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !map) return nullptr;
  const auto object = qx::platform::LoadedObjectAt(map->l_ld);
  return object ? object->handle : nullptr;
}

// dlsym also searches what the library depends on; GetProcAddress answers
// only the module's own exports.
void *OwnExport(void *library, HMODULE module, const char *name) {
  void *symbol = dlsym(library, name);
  if (!symbol) return nullptr;
  const auto owner = qx::platform::LoadedObjectAt(symbol);
  return owner && owner->handle == module ? symbol : nullptr;
}

EntryPoint EntryPointOf(const LoadedModule &loaded, HMODULE module) {
  return reinterpret_cast<EntryPoint>(OwnExport(loaded.library, module, "DllMain"));
}

}  // namespace

extern "C" HMODULE LoadLibraryW(LPCWSTR lpLibFileName) {
  return qx::platform::Win32Boundary<HMODULE>(nullptr, [&]() -> HMODULE {
    if (!lpLibFileName || !*lpLibFileName) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    std::lock_guard lock(LoaderLock());
    const auto file = qx::platform::FindModuleFile(lpLibFileName);
    if (!file) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    if (const DWORD refused = qx::platform::CheckModuleImage(*file); refused != ERROR_SUCCESS) {
      SetLastError(refused);
      return nullptr;
    }
    void *library = dlopen(file->c_str(), RTLD_NOW | RTLD_LOCAL);
    const HMODULE module = library ? HandleOf(library) : nullptr;
    if (!module) {
      // A sound module that cannot be mapped lacks what it depends on.
      if (library) dlclose(library);
      SetLastError(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    auto &modules = Modules();
    if (const auto known = modules.find(module); known != modules.end()) {
      ++known->second.loads;
      dlclose(library);  // the table counts the loads; the dynamic linker keeps one
      return module;
    }
    const LoadedModule loaded{library, 1};
    modules.emplace(module, loaded);
    const EntryPoint entry = EntryPointOf(loaded, module);
    if (entry && !entry(module, DLL_PROCESS_ATTACH, nullptr)) {
      // Windows follows a refused attach with the detach, so that the module
      // can undo what its attach had done.
      entry(module, DLL_PROCESS_DETACH, nullptr);
      modules.erase(module);
      dlclose(library);
      SetLastError(ERROR_DLL_INIT_FAILED);
      return nullptr;
    }
    return module;
  });
}

extern "C" BOOL FreeLibrary(HMODULE hLibModule) {
  std::lock_guard lock(LoaderLock());
  auto &modules = Modules();
  const auto known = modules.find(hLibModule);
  if (known == modules.end()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  if (--known->second.loads > 0) return TRUE;
  const LoadedModule loaded = known->second;
  if (const EntryPoint entry = EntryPointOf(loaded, hLibModule))
    entry(hLibModule, DLL_PROCESS_DETACH, nullptr);
  modules.erase(hLibModule);
  dlclose(loaded.library);
  return TRUE;
}

extern "C" FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  return qx::platform::Win32Boundary<FARPROC>(nullptr, [&]() -> FARPROC {
    // ELF modules export by name only: an ordinal finds nothing.
    if (!lpProcName || IS_INTRESOURCE(lpProcName)) {
      SetLastError(ERROR_PROC_NOT_FOUND);
      return nullptr;
    }
    std::lock_guard lock(LoaderLock());
    const auto object = qx::platform::FindLoadedObject(hModule);
    if (!object) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    // A module that LoadLibraryW did not load (the program, what it links) is
    // reached through a handle of its own.
    const bool program = !hModule || object->handle == qx::platform::FindLoadedObject(nullptr)->handle;
    void *library = dlopen(program ? nullptr : object->path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    void *symbol = library ? OwnExport(library, object->handle, lpProcName) : nullptr;
    if (library) dlclose(library);
    if (!symbol) {
      SetLastError(ERROR_PROC_NOT_FOUND);
      return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
  });
}

extern "C" HMODULE GetModuleHandleW(LPCWSTR lpModuleName) {
  return qx::platform::Win32Boundary<HMODULE>(nullptr, [&]() -> HMODULE {
    const auto object =
        lpModuleName ? qx::platform::FindMappedModule(lpModuleName) : qx::platform::FindLoadedObject(nullptr);
    if (!object) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    return object->handle;
  });
}

extern "C" DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
  return qx::platform::Win32Boundary<DWORD>(0, [&]() -> DWORD {
    const auto object = qx::platform::FindLoadedObject(hModule);
    if (!object) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return 0;
    }
    const std::u16string path = qx::platform::ToWindowsPath(object->path);
    // Too small a buffer gets as much as fits, terminated, and its own size.
    if (!lpFilename || nSize == 0) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return 0;
    }
    const DWORD copied = std::min<DWORD>(static_cast<DWORD>(path.size()), nSize - 1);
    path.copy(lpFilename, copied);
    lpFilename[copied] = u'\0';
    if (copied < path.size()) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return nSize;
    }
    return copied;
  });
}
