// The Windows API as this project uses it: the SDK on Windows, our own
// implementation (platform/src) elsewhere.
#pragma once
#ifdef _WIN32
#include_next <windows.h>
// What a module writes before a function that it exports under its plain name.
#define QX_DLLEXPORT extern "C" __declspec(dllexport)
#else
#include "qxwin/base.h"
#include "qxwin/kernel.h"
#include "qxwin/resources.h"
#include "qxwin/message.h"
#include "qxwin/oleauto.h"
#include "qxwin/typelib.h"
#endif
