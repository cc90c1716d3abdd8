// Include before the headers whose GUIDs one translation unit defines.
#pragma once
#ifdef _WIN32
#include_next <initguid.h>
#else
#ifndef INITGUID
#define INITGUID
#endif
#endif
