// Set-ups of the browser processes the host meets, with the modules such a
// process has loaded.
#pragma once
#include "host/processes/process_object.h"

namespace qx::host {

// Internet Explorer: "iexplore.exe" with its system modules.
ProcessSetup InternetExplorerProcess(std::string name = "iexplore");

}  // namespace qx::host
