// qxhost, the substitute host as a program (Quorvix.exe in the product
// folder). Every failure ends with a message on stderr and a non-zero exit
// status.
#include <cstdio>
#include <exception>

#include "host/program/commands.h"

int main(int argc, char **argv) {
  // Unbuffered, like stderr, so that the two keep their order in one pipe
  // (line buffering is full buffering in the Windows runtime).
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  try {
    return qx::host::program::RunCommand(argc - 1, argv + 1);
  } catch (const std::exception &failure) {
    std::fprintf(stderr, "qxhost: %s\n", failure.what());
  } catch (...) {
    std::fprintf(stderr, "qxhost: an unknown failure\n");
  }
  return 1;
}
