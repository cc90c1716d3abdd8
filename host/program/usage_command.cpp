/*
 * Recognises the arguments that ask for help or the version by exact comparison, and prints the
 * answers to standard output.
 */
#include "host/program/usage_command.h"

#include <cstdio>

namespace qx::host::program {

bool IsHelpRequest(std::string_view argument) {
  return argument == "help" || argument == "--help" || argument == "-h";
}

bool IsVersionRequest(std::string_view argument) { return argument == "--version"; }

int PrintUsage(const char *usage) {
  // Printed through a format, so that a percent sign in the usage stays as it is.
  std::printf("%s", usage);
  return 0;
}

int PrintVersion() {
  std::printf("qxhost %s\n", QX_HOST_VERSION);
  return 0;
}

const char *RunHint() { return "to run a test: qxhost run TEST.js (qxhost --help tells more)\n"; }

}  // namespace qx::host::program
