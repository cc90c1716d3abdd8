// The memory device contexts of the process. A context here draws nothing:
// it is what GetDIBits asks for, alive from CreateCompatibleDC to DeleteDC.
#pragma once
#include <windows.h>

namespace qx::platform {

bool IsDeviceContext(HDC handle);

}  // namespace qx::platform
