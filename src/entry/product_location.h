// Where the host installation (the product folder) is. The host normally
// publishes it in an environment variable; when it has not, the library
// derives it from its own location in the installation's Extensions folder.
#pragma once
#include <windows.h>

#include "qxcom/wstring.h"

namespace qxOpenApps {

// "Quorvix10_Product_Path", or that name followed by "Alternative" when the
// host process was started with the alternative switch.
qx::com::WString GetProductPathVariableName();

// The product folder, or an empty text when the variable is not set or its
// value does not fit a path buffer (MAX_PATH characters with the terminator).
qx::com::WString GetProductPath();

// Publishes the product folder and puts it on the search path when the host
// has not set the variable. moduleFileName is this library's own file name.
// Always succeeds.
HRESULT SetUpProductPath(const qx::com::WString &moduleFileName);

// The folder part of a module file name: the text before its last backslash
// or colon, whichever comes later.
qx::com::WString FolderOfFile(const qx::com::WString &fileName);

}  // namespace qxOpenApps
