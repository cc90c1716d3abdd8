// The Windows API as this project uses it: the SDK on Windows, our own
// implementation (platform/src) elsewhere.
#ifdef _WIN32
// No guard of ours: the SDK headers include each other ahead of their own
// guards and count on coming back in.
#include_next <windows.h>
// What a module writes before a function that it exports under its plain name.
#define QX_DLLEXPORT extern "C" __declspec(dllexport)
// What a module writes before its DllMain: the system finds the entry point
// through the image header, so it is no export.
#define QX_DLLENTRY extern "C"
#else
#pragma once
#include "qxwin/base.h"
#include "qxwin/kernel.h"
#include "qxwin/resources.h"
#include "qxwin/gdi.h"
#include "qxwin/message.h"
#include "qxwin/user.h"
#include "qxwin/version.h"
#include "qxwin/oleauto.h"
#include "qxwin/typelib.h"
#include "qxwin/registry.h"
// Our loader finds DllMain among the module's exports.
#define QX_DLLENTRY QX_DLLEXPORT
#endif
