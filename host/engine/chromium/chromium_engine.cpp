#include "host/engine/chromium/chromium_engine.h"

#include <cctype>
#include <cstring>

#include "host/engine/chromium/chromium_page.h"
#include "host/report/png_image.h"

namespace qx::host::engine::chromium {

void UseListBoxHighlight() {
  const INT element = COLOR_HIGHLIGHT;
  const COLORREF highlight = kListBoxHighlight;
  (void)SetSysColors(1, &element, &highlight);
}

ChromiumEngine::ChromiumEngine(ChromiumSettings settings) : settings_(std::move(settings)) {}

// The connection may outlive the engine in a proxy a script still holds: it
// then finds the browser lost.
ChromiumEngine::~ChromiumEngine() {
  if (connection_) connection_->Close();
}

void ChromiumEngine::Start() {
  try {
    process_ = std::make_unique<BrowserProcess>();
  } catch (const BrowserStartError &error) {
    throw PageLoadError(error.what());
  }
  connection_ = std::make_shared<DevToolsConnection>(process_->ToBrowser(), process_->FromBrowser(),
                                                     settings_.callLimit, [this](const std::string &why) {
                                                       process_->End();
                                                       if (settings_.lost) settings_.lost(why);
                                                     });
  // Every new page waits for the host before it loads, so that the host
  // hears of everything it does from the start: a dialog its first script
  // opens too.
  (void)connection_->Call("Target.setAutoAttach",
                          {{"autoAttach", true}, {"waitForDebuggerOnStart", true}, {"flatten", true}});
}

std::unique_ptr<Page> ChromiumEngine::Load(const std::string &url, const PageOptions &options) {
  if (options.flavour == Flavour::kPrestoOpera) throw PageLoadError(kFlavoursServed);
  if (!connection_) Start();
  try {
    return ChromiumPage::Open(connection_, url, options);
  } catch (const ProtocolError &error) {
    throw PageLoadError(std::string("the browser cannot load the page: ") + error.what());
  }
}

std::unique_ptr<Page> ChromiumEngine::LoadFile(const std::filesystem::path &file,
                                               const PageOptions &options) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::canonical(file, error);
  if (error) throw PageLoadError("cannot read the page " + file.string());
  // Percent-encoded, so that no character of the path means more in a URL.
  std::string url = "file://";
  for (const unsigned char c : absolute.string()) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      url += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return Load(url, options);
}

std::unique_ptr<Page> ChromiumEngine::LoadHtml(std::string_view utf8, const PageOptions &options) {
  return Load("data:text/html;charset=utf-8;base64," +
                  qx::host::report::Base64(std::vector<std::uint8_t>(utf8.begin(), utf8.end())),
              options);
}

}  // namespace qx::host::engine::chromium
