/*
 * Turns SIGINT and SIGTERM into a number that the run loop polls; the handler only stores it,
 * since few functions may be called inside a signal handler.
 */
#include "host/program/interruption.h"

#include <signal.h>

#include <initializer_list>

namespace qx::host::program {
namespace {

volatile sig_atomic_t caught = 0;

void Catch(int signal) { caught = signal; }

}  // namespace

void CatchInterruptions() {
  struct sigaction action {};
  action.sa_handler = Catch;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM}) (void)sigaction(signal, &action, nullptr);
}

int Interruption() { return caught; }

const char *SignalName(int signal) {
  return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

}  // namespace qx::host::program
