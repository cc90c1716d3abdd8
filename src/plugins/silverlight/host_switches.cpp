/*
 * Splits a command line with the shell's own parser and turns the recognised switches into flags;
 * other arguments are ignored, and a flag once set stays set.
 */
#include "plugins/silverlight/host_switches.h"

#include <shellapi.h>

#include "plugins/hookloading/text_compare.h"

namespace qxOpenApps::silverlight {

HostSwitches ReadHostSwitches(const OLECHAR *commandLine) {
  HostSwitches switches;
  int count = 0;
  LPWSTR *arguments = CommandLineToArgvW(commandLine, &count);
  // A line that cannot be split gives the defaults, with the three flags false.
  if (!arguments) return switches;
  for (int i = 1; i < count; ++i) {
    const qx::com::WStringView argument(arguments[i]);
    switches.hitTestA |= EqualIgnoringCase(argument, OLESTR("/agcorrecthittest_ofp"));
    switches.hitTestB |= EqualIgnoringCase(argument, OLESTR("/agcorrecthittest_cpa"));
    switches.patcherOff |= EqualIgnoringCase(argument, OLESTR("/agpatcheroff"));
  }
  LocalFree(arguments);
  return switches;
}

}  // namespace qxOpenApps::silverlight
