// Which of Opera's two hook libraries a process takes, by its modules: the
// plug-in wrappers and opera.dll are Presto's, the crash reporter is
// Chromium's, and opera.exe tells by its version (15 and later Chromium).
#pragma once
#include <optional>

#include "host_processes.h"

namespace qxOpenApps {

// The hook library's file name that the first module telling Opera gives;
// none when no module tells it. An opera.exe whose version cannot be read
// tells nothing, and the next module decides.
std::optional<const OLECHAR *> OperaHookLibraryOf(IqxModuleList *modules);

}  // namespace qxOpenApps
