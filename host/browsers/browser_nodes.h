// A simulated browser in the host's object tree: its process node (with the
// version of its main file), and the nodes of the page it shows, built anew
// and offered to the plug-ins' node builders each time a page loads, and
// taken out before the page goes. The page nodes follow the page's changes
// themselves (dialogs, enabled states, an unload).
#pragma once
#include <memory>

#include "host/browsers/browser.h"
#include "host/host.h"
#include "host/input/input_service.h"
#include "host/webnodes/page_nodes.h"

namespace qx::host::browsers {

class BrowserNodes final : private BrowserObserver {
 public:
  // Builds the nodes of the page shown now, if any. With an input service,
  // each element node gets a control object whose clicks go through it.
  // Throws std::bad_alloc.
  BrowserNodes(Host &host, Browser &browser, webnodes::PluginSource plugins, InputService *input = nullptr);
  ~BrowserNodes();
  BrowserNodes(const BrowserNodes &) = delete;
  BrowserNodes &operator=(const BrowserNodes &) = delete;

  Node &ProcessNode() const { return processNode_; }
  // The nodes of the page shown, or nullptr before the first page.
  webnodes::PageNodes *Nodes() const { return pageNodes_.get(); }

 private:
  void PageLoaded(Browser &) override { Build(); }
  void PageClosing(Browser &) override {
    pageNodes_.reset();
    shown_.reset();
  }
  void Build();

  Host &host_;
  Browser &browser_;
  const webnodes::PluginSource plugins_;
  InputService *const input_;
  Node &processNode_;
  std::unique_ptr<webnodes::PageNodes> pageNodes_;
  // The page shown while it is; the control objects of its elements keep a
  // weak hold, so they find it gone once another takes its place.
  std::shared_ptr<engine::Page *> shown_;
};

}  // namespace qx::host::browsers
