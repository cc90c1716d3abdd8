// Forwards to the SDK on Windows, to our declarations elsewhere.
#pragma once
#ifdef _WIN32
#include_next <oleauto.h>
#else
#include "qxwin/oleauto.h"
#include "qxwin/typelib.h"
#endif
