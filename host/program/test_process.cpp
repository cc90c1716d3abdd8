#include "host/program/test_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace qx::host::program {
namespace {

// A sanitizer's shadow memory takes terabytes of address space, so a host
// built with one cannot limit its tests' memory and leaves it unlimited.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kMemoryCanBeLimited = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kMemoryCanBeLimited = false;
#else
constexpr bool kMemoryCanBeLimited = true;
#endif
#else
constexpr bool kMemoryCanBeLimited = true;
#endif

}  // namespace

pid_t StartTestProcess(const TestProcessStart &start) {
  std::vector<char *> argv{const_cast<char *>("qxhost")};
  for (const auto &argument : start.arguments) argv.push_back(const_cast<char *>(argument.c_str()));
  argv.push_back(nullptr);
  const std::string output = start.output ? start.output->string() : std::string();
  const pid_t host = getpid();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a test process");
  if (child != 0) {
    (void)setpgid(child, child);  // also here, so that a stop right after the start reaches the group
    return child;
  }
  (void)setpgid(0, 0);
  // A host that is killed takes its tests with it.
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != host) _exit(126);
  if (start.memoryLimitMiB && kMemoryCanBeLimited) {
    const rlim_t bytes = static_cast<rlim_t>(*start.memoryLimitMiB) << 20;
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
  }
  if (start.output) {
    FILE *out = std::fopen(output.c_str(), "wb");
    if (!out || dup2(fileno(out), STDOUT_FILENO) < 0) _exit(126);
  }
  execv("/proc/self/exe", argv.data());
  _exit(127);
}

int StopTestProcess(pid_t process) {
  (void)kill(-process, SIGKILL);
  (void)kill(process, SIGKILL);
  int status = 0;
  (void)waitpid(process, &status, 0);
  return status;
}

}  // namespace qx::host::program
