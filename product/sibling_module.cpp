// A module of the host installation of which this library needs only the
// type library resource (a sibling plug-in library, the stand-in of a hook
// library); as a module it loads and does nothing.
#include <windows.h>

QX_DLLENTRY BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
