// Forwards to the SDK on Windows, to our declarations elsewhere.
#ifdef _WIN32
// No guard of ours, as in windows.h: the SDK headers count on coming back in.
#include <windows.h>
#include <ole2.h>
#include_next <msxml2.h>
#else
#pragma once
#include "qxwin/msxml.h"
#endif
