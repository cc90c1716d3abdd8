// The project setting "AgOpenApp_ExtendedSilverlightObjectTree": described
// to the host in a settings group of its own, read as an option, and passed
// on to the running applications whenever its value changes.
#pragma once
#include <oaidl.h>

#include "qxcom/variant.h"

namespace qxOpenApps::silverlight {

// {2CD62A79-D569-43EA-A292-5B1D8A9C7684}
inline constexpr GUID kExtendedTreeSetting = {
    0x2CD62A79, 0xD569, 0x43EA, {0xA2, 0x92, 0x5B, 0x1D, 0x8A, 0x9C, 0x76, 0x84}};

// The current value as an automation Boolean; false when it cannot be read.
qx::com::Variant ReadExtendedTreeSetting(IUnknown *root);

// Registers the "Silverlight" group with the host and adds the setting to
// the container.
void DescribeExtendedTreeSetting(IUnknown *root, IUnknown *container);

// Whether a settings object is the one of this setting.
bool IsExtendedTreeSetting(IUnknown *settings);

// The value last passed on; a value equal to it is not passed again.
class ExtendedTreeBroadcast {
 public:
  void Apply(IUnknown *root);

 private:
  qx::com::Variant forwarded_;
};

}  // namespace qxOpenApps::silverlight
