// The simulated desktop served by a host: its window and picture services
// on the root object, and the input service's clicks and keys delivered to
// its windows.
#pragma once
#include <memory>

#include "host/desktop/desktop.h"
#include "host/host.h"
#include "host/input/input_service.h"

namespace qx::host::desktop {

// Throws std::bad_alloc.
std::shared_ptr<Desktop> InstallDesktop(Host &host, InputService &input);

}  // namespace qx::host::desktop
