// Forwards to the SDK on Windows, to our declarations elsewhere.
#pragma once
#ifdef _WIN32
#include_next <unknwn.h>
#else
#include "qxwin/base.h"
#endif
