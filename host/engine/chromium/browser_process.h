// The real browser's process: chromium-headless-shell in a network
// namespace of its own that has only loopback, with a private profile
// folder, talking the DevTools protocol over two pipes (file descriptors 3
// and 4 on its side). A guardian process leads the browser's process group
// and ends the whole group when the browser exits, when this object goes,
// or when the host itself dies (the guardian's parent-death signal), so no
// browser process outlives the run.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <stdexcept>

namespace qx::host::engine::chromium {

class BrowserStartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BrowserProcess {
 public:
  // Throws BrowserStartError when the browser is not installed or the
  // machine gives it no network namespace of its own.
  BrowserProcess();
  ~BrowserProcess();
  BrowserProcess(const BrowserProcess &) = delete;
  BrowserProcess &operator=(const BrowserProcess &) = delete;

  int ToBrowser() const { return toBrowser_; }
  int FromBrowser() const { return fromBrowser_; }
  // The group every process of the browser belongs to.
  pid_t Group() const { return guardian_; }
  // Ends every process of the browser at once, and removes its profile.
  void End() noexcept;

  static const char *ProgramPath();

 private:
  std::filesystem::path profile_;
  pid_t guardian_ = -1;
  int toBrowser_ = -1;
  int fromBrowser_ = -1;
};

}  // namespace qx::host::engine::chromium
