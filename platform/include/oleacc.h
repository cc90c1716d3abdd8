// Forwards to the SDK on Windows, to our declarations elsewhere.
#ifdef _WIN32
// No guard of ours: the SDK headers include each other ahead of their own
// guards and count on coming back in. The SDK's oleacc.h wants windows.h and
// ole2.h first.
#include <windows.h>
#include <ole2.h>
#include_next <oleacc.h>
#else
#pragma once
#include "qxwin/oleacc.h"
#endif
