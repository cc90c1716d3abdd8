// The identifier lists the registrator hands the host, in the host's order.
#pragma once
#include <windows.h>

#include <vector>

namespace qxOpenApps {

const std::vector<GUID> &RegistratorIdListA();
const std::vector<GUID> &RegistratorIdListB();

}  // namespace qxOpenApps
