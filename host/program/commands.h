// The host program's commands. The set differs by system (see
// CMakeLists.txt): every build lists the plug-ins; the Linux build also
// plays tests and writes reports.
#pragma once

namespace qx::host::program {

// `arguments` are those after the program's name; answers the exit status.
int RunCommand(int count, char **arguments);

}  // namespace qx::host::program
