// The Windows API as this project uses it: the SDK on Windows, our own
// implementation (platform/src) elsewhere.
#pragma once
#ifdef _WIN32
#include_next <windows.h>
#else
#include "qxwin/base.h"
#include "qxwin/kernel.h"
#include "qxwin/resources.h"
#include "qxwin/message.h"
#include "qxwin/oleauto.h"
#include "qxwin/typelib.h"
#endif
