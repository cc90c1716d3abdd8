#include "host/browsers/browser_nodes.h"

#include "host/browsers/element_control.h"
#include "host/desktop/desktop.h"
#include "host/desktop/picture_object.h"
#include "host/webnodes/process_node.h"

namespace qx::host::browsers {
namespace {

// The major part comes from the browser and the rest from its kind, so a Chrome at major 31 reads
// 31.0.1700.76.
webnodes::VersionNumber VersionOf(const Browser &browser) {
  const BrowserProfile &profile = ProfileOf(browser.Kind());
  return {static_cast<WORD>(browser.MajorVersion()), profile.minor, profile.build, profile.patch};
}

}  // namespace

BrowserNodes::BrowserNodes(Host &host, Browser &browser, webnodes::PluginSource plugins, InputService *input)
    : host_(host),
      browser_(browser),
      plugins_(std::move(plugins)),
      input_(input),
      processNode_(webnodes::AddBrowserProcessNode(host, browser.Process(), VersionOf(browser))) {
  // Covers a page that was loaded before this object began to observe. Registering comes last, so
  // a throw from Build leaves no observer behind in the browser.
  Build();
  browser_.AddObserver(*this);
}

// Observing stops first, so that no load can rebuild nodes during the teardown; the page nodes
// then go before the process node they were built on.
BrowserNodes::~BrowserNodes() {
  browser_.RemoveObserver(*this);
  pageNodes_.reset();
  host_.Tree().Root().RemoveChild(processNode_);
}

void BrowserNodes::Build() {
  pageNodes_.reset();
  shown_.reset();
  engine::Page *page = browser_.CurrentPage();
  if (!page) return;
  shown_ = std::make_shared<engine::Page *>(page);
  webnodes::PageNodesSetup setup;
  setup.flavour = ProfileOf(browser_.Kind()).flavour;
  setup.windows = {browser_.TopWindow(), browser_.PageView()};
  setup.plugins = plugins_;
  // Pictures of elements in the system's colours, as the screen shows them.
  setup.capture = [page, recorder = host_.Recorder()](const engine::Rect &area, IqxPicture **picture) {
    if (!picture) return E_POINTER;
    *picture =
        desktop::MakePictureObject(recorder, page->Capture(area, desktop::Desktop::SystemColours())).Detach();
    return S_OK;
  };
  if (input_)
    setup.control = [this](engine::ElementId element, Node &node) -> qx::com::ComPtr<IUnknown> {
      GUID key{};
      node.GetKey(&key);
      const HWND view = browser_.PageView();
      auto control = qx::com::MakeObject<ElementControl>(
          host_.Recorder(), node.Name(), *input_, key, view,
          [shown = std::weak_ptr<engine::Page *>(shown_), element]() -> std::optional<engine::Rect> {
            const std::shared_ptr<engine::Page *> page = shown.lock();
            if (!page || (*page)->Unloaded()) return std::nullopt;
            (*page)->BringIntoView(element);
            return (*page)->ElementRect(element);
          });
      if (!control) throw std::bad_alloc();
      return control.Query<IUnknown>();
    };
  pageNodes_ = std::make_unique<webnodes::PageNodes>(host_, processNode_, *page, std::move(setup));
}

}  // namespace qx::host::browsers
