// Where the Silverlight tools of the host installation lie: the registry's
// "Product Path" of the installation followed by "Open Apps\Silverlight\".
#pragma once
#include "qxcom/wstring.h"

namespace qxOpenApps::silverlight {

// The key below the local machine and its value.
inline constexpr const OLECHAR *kSetupKey = OLESTR("SOFTWARE\\Zentrik\\Quorvix\\10.0\\Setup\\");
inline constexpr const OLECHAR *kProductPathValue = OLESTR("Product Path");

// Empty when the value is missing, empty, no text, or longer than 520 bytes.
qx::com::WString ToolsFolder();

}  // namespace qxOpenApps::silverlight
