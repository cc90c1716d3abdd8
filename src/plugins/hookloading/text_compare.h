// Module file names and option texts compare without regard to case.
#pragma once
#include "qxcom/wstring.h"

namespace qxOpenApps {

bool EqualIgnoringCase(qx::com::WStringView a, qx::com::WStringView b);

}  // namespace qxOpenApps
