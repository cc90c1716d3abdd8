// Forwards to the SDK on Windows, to our declarations elsewhere
// (CommandLineToArgvW).
#ifdef _WIN32
// No guard of ours: the SDK headers include each other ahead of their own
// guards and count on coming back in.
#include_next <shellapi.h>
#else
#pragma once
#include "qxwin/base.h"
#include "qxwin/kernel.h"
#endif
