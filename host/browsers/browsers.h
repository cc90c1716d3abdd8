// The simulated browsers of a host: the desktop they show on (with the
// window and picture services, and the input service delivering to it),
// the module-information service that lists their processes, and the
// browsers themselves, each a process of its own with its own windows.
#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "host/browsers/browser.h"
#include "host/host.h"
#include "host/input/input_service.h"
#include "host/processes/processes_service.h"

namespace qx::host::browsers {

class Browsers {
 public:
  // Installs the services on the host; `engine` answers every page. Throws
  // std::bad_alloc.
  Browsers(Host &host, qx::host::engine::Engine &engine);
  ~Browsers();

  // A new browser, with its process; throws std::runtime_error when its
  // windows or its program file cannot be made.
  Browser &Open(const BrowserSetup &setup);

  qx::host::desktop::Desktop &Desktop() const { return *desktop_; }
  const std::shared_ptr<qx::host::desktop::Desktop> &SharedDesktop() const { return desktop_; }
  InputService &Input() const { return input_; }

 private:
  qx::host::engine::Engine &engine_;
  InputService &input_;
  ProcessesService &processes_;
  std::shared_ptr<qx::host::desktop::Desktop> desktop_;
  std::vector<std::unique_ptr<Browser>> browsers_;
  // The program files' folders written for browsers given none, removed with the browsers.
  std::vector<std::filesystem::path> programFolders_;
};

}  // namespace qx::host::browsers
