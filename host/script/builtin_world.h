// The world over the built-in engine and the host's object tree: each
// browser a node "browser(name)" below the host's root, each page a node
// "page(n)" below it, and each element a node below its page, with the
// element as its native object (also under the browser's open-application
// type) and the step a script finds it by, "find(\"#id\")" (else by tag and
// name, else by tag), so a node's path reads as the script's. When a
// page opens, the node builders of every initialised plug-in are run over
// its element nodes, as the real host does, so the test objects they attach
// are what `find` answers. The screen shows the page opened last.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "host/engine/engine.h"
#include "host/host.h"
#include "host/loader/plugin_library.h"
#include "host/script/world.h"

namespace qx::host::script {

class BuiltinWorld : public World {
 public:
  BuiltinWorld(Host &host, const std::vector<PluginEntry> &plugins);
  ~BuiltinWorld() override;

  int Open(BrowserKind browser, const std::filesystem::path &file) override;
  int PageCount(BrowserKind browser) const override;
  std::vector<qx::com::ComPtr<IDispatch>> Find(BrowserKind browser, int page, std::string_view selector,
                                               ElementView view) override;
  qx::host::render::Picture Screen() override;

 private:
  struct OpenPage {
    std::unique_ptr<engine::Page> page;
    std::vector<engine::ElementEntry> elements;
    std::vector<Node *> nodes;  // by index in `elements`
  };
  struct Browser {
    Node *node = nullptr;
    std::vector<OpenPage> pages;
  };

  Browser &Started(BrowserKind browser);
  GUID NextKey();
  void BuildNodes(const std::vector<Node *> &nodes);

  Host &host_;
  std::vector<qx::com::ComPtr<IUnknown>> builders_;
  std::unique_ptr<engine::Engine> engine_;
  std::map<BrowserKind, Browser> browsers_;
  OpenPage *front_ = nullptr;
  unsigned keys_ = 0;
};

}  // namespace qx::host::script
