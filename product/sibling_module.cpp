// A sibling plug-in library of the host installation. Of it this library
// needs only its type library resource; as a module it loads and does nothing.
#include <windows.h>

QX_DLLENTRY BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
