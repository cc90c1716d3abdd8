/*
 * Combines the given name with a fixed module list, the executable first and its DLLs after it.
 * The paths are literals; nothing is looked up on the machine.
 */
#include "host/processes/browser_processes.h"

namespace qx::host {

ProcessSetup InternetExplorerProcess(std::string name) {
  return {std::move(name),
          {{OLESTR("iexplore.exe"), OLESTR("C:\\Program Files\\Internet Explorer")},
           {OLESTR("ntdll.dll"), OLESTR("C:\\Windows\\System32")},
           {OLESTR("kernel32.dll"), OLESTR("C:\\Windows\\System32")},
           {OLESTR("mshtml.dll"), OLESTR("C:\\Windows\\System32")},
           {OLESTR("ieframe.dll"), OLESTR("C:\\Windows\\System32")}}};
}

}  // namespace qx::host
