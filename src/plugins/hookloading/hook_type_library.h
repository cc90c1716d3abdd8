// A hook library beside this library carries a type library, which the
// plug-in registers with the system when it starts.
#pragma once
#include <unknwn.h>

namespace qxOpenApps {

// Loads the type library of <this library's folder>\<file> and registers
// it under that path without a help folder. A file that is missing or
// holds no type library registers nothing; the registration's result is
// not looked at.
void RegisterHookTypeLibrary(const OLECHAR *file);

}  // namespace qxOpenApps
