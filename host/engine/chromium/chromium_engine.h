// The real browser behind the seam: headless Chromium, started at the first
// page and ended with the engine, one target per page. Its pages answer on
// the real clock. A browser that dies or stops answering a call within the
// limit is lost: the engine ends its processes and tells the handler, which
// ends the test.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <memory>

#include "host/engine/chromium/browser_process.h"
#include "host/engine/chromium/devtools_connection.h"
#include "host/engine/engine.h"
#include "host/render/palette.h"

namespace qx::host::engine::chromium {

// What this Chromium paints for the selected option of a focused list box,
// measured from its own pictures: the system's highlight colour while it
// runs, so a picture's highlight band is found on its pixels.
inline constexpr qx::host::render::Colour kListBoxHighlight = qx::host::render::Rgb(25, 103, 210);
// Makes it the system's highlight colour, for the library to find the
// selection on the real browser's pictures.
void UseListBoxHighlight();

// What the engine refuses a page of a browser it does not play with: it
// plays Chrome's, Chromium Opera's and Safari's pages, whose pop-up lists
// the host draws; not Presto Opera's, whose lists its accessibility shows.
inline constexpr const char *kFlavoursServed =
    "the real browser engine plays the browsers chrome, chrome31, opera and safari, not presto";

struct ChromiumSettings {
  std::chrono::milliseconds callLimit{10000};
  DevToolsConnection::LostHandler lost;  // ends the test; nothing: the engine only throws
};

class ChromiumEngine : public Engine {
 public:
  explicit ChromiumEngine(ChromiumSettings settings);
  ~ChromiumEngine() override;

  std::unique_ptr<Page> LoadFile(const std::filesystem::path &file, const PageOptions &options) override;
  std::unique_ptr<Page> LoadHtml(std::string_view utf8, const PageOptions &options) override;

  // The browser's process group; -1 before the first page.
  pid_t BrowserGroup() const { return process_ ? process_->Group() : -1; }

 private:
  std::unique_ptr<Page> Load(const std::string &url, const PageOptions &options);
  void Start();

  ChromiumSettings settings_;
  std::unique_ptr<BrowserProcess> process_;
  std::shared_ptr<DevToolsConnection> connection_;
};

}  // namespace qx::host::engine::chromium
