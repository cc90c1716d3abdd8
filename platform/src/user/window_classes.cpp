// Window classes, registered per module instance under names compared
// without regard to case.
#include <windows.h>

#include <algorithm>

#include "user/desktop_state.h"

using qx::platform::user::Desktop;
using qx::platform::user::WindowClass;

extern "C" ATOM RegisterClassExW(const WNDCLASSEXW *lpwcx) {
  // The order of the tests matters: IS_INTRESOURCE must reject an integer passed as a name before
  // *lpszClassName reads through it.
  if (!lpwcx || lpwcx->cbSize != sizeof(WNDCLASSEXW) || !lpwcx->lpfnWndProc || !lpwcx->lpszClassName ||
      IS_INTRESOURCE(lpwcx->lpszClassName) || !*lpwcx->lpszClassName || lpwcx->cbWndExtra < 0 ||
      lpwcx->cbClsExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  Desktop &desktop = Desktop::Instance();
  std::lock_guard lock(desktop.Mutex());
  // The search and the push_back below share one hold of the lock, so two threads cannot both
  // register the same name for one instance.
  if (desktop.FindClass(lpwcx->lpszClassName, lpwcx->hInstance, true)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto windowClass = std::make_shared<WindowClass>();
  windowClass->name = lpwcx->lpszClassName;
  windowClass->atom = desktop.NewAtom();
  windowClass->instance = lpwcx->hInstance;
  windowClass->procedure = lpwcx->lpfnWndProc;
  windowClass->windowExtraBytes = lpwcx->cbWndExtra;
  desktop.Classes().push_back(windowClass);
  return windowClass->atom;
}

extern "C" BOOL UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance) {
  Desktop &desktop = Desktop::Instance();
  std::lock_guard lock(desktop.Mutex());
  const auto windowClass = lpClassName ? desktop.FindClass(lpClassName, hInstance, true) : nullptr;
  if (!windowClass) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // CreateWindowExW raises this count and FreeWindow lowers it, so a class stays registered until
  // the last of its windows has been freed.
  if (windowClass->windows > 0) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  auto &classes = desktop.Classes();
  // The shared pointers are compared by identity, so exactly the class found above goes, not
  // another instance's class of the same name.
  classes.erase(std::find(classes.begin(), classes.end(), windowClass));
  return TRUE;
}
