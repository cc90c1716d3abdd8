/*
 * Starts the headless browser behind a chain of processes and takes all of it down again. The
 * constructor checks that the program and a network namespace are to be had, makes a profile
 * folder and two pipes, then forks a guardian, which forks the process that turns into unshare and
 * then the browser. The host keeps one end of each pipe. The guardian's pid is also the id of the
 * process group, so one signal to the negated pid reaches the group. End undoes whatever has been
 * set up so far, so the constructor's failure paths and the destructor share it.
 */
#include "host/engine/chromium/browser_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace qx::host::engine::chromium {
namespace {

namespace fs = std::filesystem;

constexpr const char *kUnshare = "/usr/bin/unshare";
constexpr const char *kBrowser = "/usr/lib/chromium/chromium-headless-shell";
// The browser's ends of the pipes, as --remote-debugging-pipe expects them.
constexpr int kBrowserReads = 3;
constexpr int kBrowserWrites = 4;
// Pipe ends are kept above the numbers the browser's side needs.
constexpr int kLowestKeptDescriptor = 10;

// An end of -1 is not open, so Close takes a pipe that is half made or already closed.
struct Pipe {
  int read = -1;
  int write = -1;
};

void Close(Pipe &pipe) noexcept {
  for (int *end : {&pipe.read, &pipe.write})
    if (*end >= 0) {
      close(*end);
      *end = -1;
    }
}

Pipe OpenPipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw BrowserStartError("cannot make a pipe for the browser");
  Pipe pipe;
  // With ends left at low numbers, Guard's dup2 onto 3 could overwrite an end it still has to copy
  // onto 4. An end already at 3 would also keep its close-on-exec flag, since dup2 onto itself
  // changes nothing.
  pipe.read = fcntl(ends[0], F_DUPFD_CLOEXEC, kLowestKeptDescriptor);
  pipe.write = fcntl(ends[1], F_DUPFD_CLOEXEC, kLowestKeptDescriptor);
  close(ends[0]);
  close(ends[1]);
  if (pipe.read < 0 || pipe.write < 0) {
    Close(pipe);
    throw BrowserStartError("cannot make a pipe for the browser");
  }
  return pipe;
}

// Runs a program to its end; true when it exits with status 0.
bool Succeeds(const std::vector<const char *> &argv) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execv(argv[0], const_cast<char *const *>(argv.data()));
    // _exit skips the exit handlers and stdio buffers copied from the host; 127 reads as a failure
    // below.
    _exit(127);
  }
  int status = 0;
  pid_t waited;
  // A signal that interrupts the wait must not pass for a failed program.
  while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
  }
  return waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

fs::path MakeProfile() {
  std::string pattern = (fs::temp_directory_path() / "qxhost-chromium-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the pattern then holds the real folder name.
  if (!mkdtemp(pattern.data())) throw BrowserStartError("cannot make a profile folder for the browser");
  return pattern;
}

// The guardian: leads the group, starts the browser in it and ends the
// group when the browser exits or the guardian is told to (SIGTERM, also
// sent when its parent dies). Only async-signal-safe calls after fork.
[[noreturn]] void Guard(pid_t parent, const Pipe &in, const Pipe &out, char *const *argv) {
  // Blocked before the fork, so that the exit of a browser that ends at once stays pending for
  // sigwait.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGCHLD);
  sigprocmask(SIG_BLOCK, &signals, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The parent-death signal covers only deaths after prctl; a host that died before it shows as a
  // changed parent.
  if (getppid() != parent) _exit(1);
  const pid_t browser = fork();
  if (browser == 0) {
    // The signal mask survives exec, and the browser would start with both signals blocked.
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies made by dup2 have no close-on-exec flag, so they stay open through unshare into
    // the browser while the kept ends close.
    if (dup2(in.read, kBrowserReads) < 0 || dup2(out.write, kBrowserWrites) < 0) _exit(126);
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) dup2(null, STDIN_FILENO);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execv(argv[0], argv);
    _exit(127);
  }
  for (;;) {
    int signal = 0;
    if (sigwait(&signals, &signal) != 0) continue;
    if (signal == SIGTERM || browser < 0) break;
    int status = 0;
    // SIGCHLD also comes when a child merely stops; waitpid then returns 0 and the guardian goes
    // on waiting.
    if (waitpid(browser, &status, WNOHANG) == browser) break;
  }
  kill(0, SIGKILL);  // the group, this process with it
  _exit(0);
}

}  // namespace

const char *BrowserProcess::ProgramPath() { return kBrowser; }

BrowserProcess::BrowserProcess() {
  if (access(kBrowser, X_OK) != 0)
    throw BrowserStartError(std::string("the browser ") + kBrowser +
                            " is not installed (scripts/bootstrap installs chromium-headless-shell)");
  if (!Succeeds({kUnshare, "--net", "/bin/true", nullptr}))
    throw BrowserStartError(
        "the browser is not started: this machine gives it no network namespace of its own (unshare --net "
        "needs root or user namespaces), and without one it could reach the network");
  profile_ = MakeProfile();
  const std::string profileOption = "--user-data-dir=" + profile_.string();
  // Built before the fork, because Guard must not allocate. The pointers reach into profileOption,
  // which has to live until then.
  std::vector<const char *> argv{kUnshare,
                                 "--net",
                                 "--",
                                 kBrowser,
                                 "--remote-debugging-pipe",
                                 profileOption.c_str(),
                                 "--disable-background-networking",
                                 "--disable-component-update",
                                 "--no-first-run",
                                 "--no-default-browser-check",
                                 "--disable-gpu",
                                 "--force-device-scale-factor=1",
                                 "--mute-audio",
                                 "--disable-frame-rate-limit"};
  if (geteuid() == 0) argv.push_back("--no-sandbox");  // the browser's own sandbox refuses root
  argv.push_back("about:blank");
  argv.push_back(nullptr);

  Pipe in, out;
  // A constructor that throws runs no destructor, so what exists by now is released by hand.
  try {
    in = OpenPipe();
    out = OpenPipe();
  } catch (...) {
    Close(in);
    End();  // the profile
    throw;
  }
  const pid_t parent = getpid();
  guardian_ = fork();
  if (guardian_ == 0) {
    setpgid(0, 0);
    Guard(parent, in, out, const_cast<char *const *>(argv.data()));
  }
  // Set on both sides of the fork: whichever process runs first, the group exists before either
  // one signals it.
  if (guardian_ > 0) setpgid(guardian_, guardian_);
  // While the host held these ends too, it would see neither an end of file nor a failed write
  // once the browser is gone.
  close(in.read);
  close(out.write);
  toBrowser_ = in.write;
  fromBrowser_ = out.read;
  if (guardian_ < 0) {
    End();
    throw BrowserStartError("cannot start the browser's process");
  }
  signal(SIGPIPE, SIG_IGN);  // a browser gone is seen as a failed write
}

BrowserProcess::~BrowserProcess() { End(); }

void BrowserProcess::End() noexcept {
  if (guardian_ > 0) {
    kill(-guardian_, SIGKILL);
    int status = 0;
    // Waiting frees the pid for reuse, so guardian_ is reset right after and a second End signals
    // nobody.
    while (waitpid(guardian_, &status, 0) < 0 && errno == EINTR) {
    }
    guardian_ = -1;
  }
  for (int *fd : {&toBrowser_, &fromBrowser_})
    if (*fd >= 0) {
      close(*fd);
      *fd = -1;
    }
  if (!profile_.empty()) {
    // The overload with an error code does not throw for a file that cannot be removed, as a
    // noexcept method needs.
    std::error_code ignored;
    fs::remove_all(profile_, ignored);
    profile_.clear();
  }
}

}  // namespace qx::host::engine::chromium
