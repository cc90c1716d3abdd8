// The registry: the SDK's on Windows, our substitute store elsewhere.
#ifdef _WIN32
// No guard of ours, as in windows.h: the SDK headers count on coming back in.
#include <windows.h>
#include_next <winreg.h>
#else
#pragma once
#include "qxwin/registry.h"
#endif
