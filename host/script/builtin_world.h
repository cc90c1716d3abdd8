// The world over the simulated browsers and the built-in engine: each
// browser a process of its own with its windows on the host's desktop, its
// page's nodes built below its process node and offered to the node
// builders of every initialised plug-in, as the real host does, so the test
// objects they attach are what `find` answers. Element nodes carry the
// host's control object, so the library's clicks, like its keys, reach the
// page through the desktop. A browser shows one page at a time: opening
// another takes the one before away. The screen is the desktop's.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/browsers/browser_nodes.h"
#include "host/browsers/browsers.h"
#include "host/engine/engine.h"
#include "host/host.h"
#include "host/loader/plugin_library.h"
#include "host/script/world.h"

namespace qx::host::script {

class BuiltinWorld : public World {
 public:
  // Pages come from `engine`, the built-in one when none is given.
  BuiltinWorld(Host &host, const std::vector<PluginEntry> &plugins,
               std::unique_ptr<engine::Engine> engine = nullptr);
  ~BuiltinWorld() override;

  // How the pages of browsers started from now on answer their input.
  void SetPageDelays(const engine::Delays &delays) { pageDelays_ = delays; }

  int Open(const NamedBrowser &browser, const std::filesystem::path &file) override;
  int OpenHtml(const NamedBrowser &browser, std::string_view html) override;
  int PageCount(const NamedBrowser &browser) const override;
  std::vector<qx::com::ComPtr<IDispatch>> Find(const NamedBrowser &browser, int page,
                                               std::string_view selector, ElementView view) override;
  qx::com::ComPtr<IUnknown> Control(const NamedBrowser &browser, int page,
                                    std::string_view selector) override;
  qx::com::ComPtr<IDispatch> Dialog(const NamedBrowser &browser, int page) override;
  std::vector<ShownDialog> ShownDialogs() const override;
  void CloseDialog(const NamedBrowser &browser, int page, bool accept) override;
  qx::host::render::Picture Screen() override;
  qx::host::render::Picture ErrorPicture(IUnknown *actedOn) override;

  // The browser of that name, started on first use, with the nodes of its
  // pages; and the browsers' desktop.
  browsers::Browser &StartedBrowser(const NamedBrowser &browser) { return *Start(browser).browser; }
  browsers::BrowserNodes &NodesOf(const NamedBrowser &browser) { return *Start(browser).nodes; }
  const std::shared_ptr<qx::host::desktop::Desktop> &Desktop() const { return browsers_.SharedDesktop(); }
  // The elements the selector matches on that page, in document order, with
  // their nodes. Throws WorldError as Find does.
  std::vector<std::pair<engine::ElementEntry, Node *>> Matches(const NamedBrowser &browser, int page,
                                                               std::string_view selector);

 private:
  struct Started {
    browsers::Browser *browser = nullptr;
    std::unique_ptr<browsers::BrowserNodes> nodes;
  };

  Started &Start(const NamedBrowser &browser);
  // Loads a page into the browser and shows it; `what` names the page for an error.
  int Show(const NamedBrowser &browser, const std::string &what,
           const std::function<void(browsers::Browser &)> &load);
  // The element's border box on the screen, when the object is one of the
  // browser's shown elements.
  std::optional<qx::host::render::Area> ScreenRectOf(const Started &started, IUnknown *object) const;
  // The nodes of that page, which must be the one the browser shows.
  webnodes::PageNodes &ShownNodes(const NamedBrowser &browser, int page) const;

  Host &host_;
  const webnodes::Plugins plugins_;
  std::unique_ptr<engine::Engine> engine_;
  browsers::Browsers browsers_;
  engine::Delays pageDelays_;
  std::map<std::string, Started> started_;  // by the browser's name
};

}  // namespace qx::host::script
