// What widl would generate for qxbase.idl: the base declarations, which C++
// takes from the platform layer (the SDK on Windows).
#pragma once
#include <windows.h>
#include <ole2.h>
