// The Silverlight switches of the host's command line.
#pragma once
#include <windows.h>

namespace qxOpenApps::silverlight {

struct HostSwitches {
  bool hitTestA = false;    // "/agcorrecthittest_ofp"
  bool hitTestB = false;    // "/agcorrecthittest_cpa"
  bool patcherOff = false;  // "/agpatcheroff"
};

// The switches of a command line, split as the system splits it; the
// program name is skipped and switches compare without regard to case.
HostSwitches ReadHostSwitches(const OLECHAR *commandLine);

}  // namespace qxOpenApps::silverlight
