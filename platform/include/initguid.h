// Include before the headers whose GUIDs one translation unit defines.
#ifdef _WIN32
// No guard of ours: the SDK headers include each other ahead of their own
// guards and count on coming back in.
#include_next <initguid.h>
#else
#pragma once
#ifndef INITGUID
#define INITGUID
#endif
#endif
