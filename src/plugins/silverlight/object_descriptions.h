// The scripting methods by which Silverlight objects are reached, described
// for the host by object type.
#pragma once
#include <oaidl.h>

namespace qxOpenApps::silverlight {

// For the browser object type: "SlApplication" and "SlObject"; for the
// Silverlight type: "SlObject"; for any other: none. True, with a variant
// array of the method-call information objects written to out, when there
// are descriptions and the array could be made.
VARIANT_BOOL DescribeObjectsOfType(REFGUID type, VARIANT *out);

}  // namespace qxOpenApps::silverlight
