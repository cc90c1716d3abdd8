// SIGINT and SIGTERM during a run: caught, so that the run stops its tests,
// marks itself interrupted in its log and removes its temporary files.
#pragma once

namespace qx::host::program {

void CatchInterruptions();
// The signal that interrupted the run, or 0.
int Interruption();
// "SIGINT", "SIGTERM".
const char *SignalName(int signal);

}  // namespace qx::host::program
