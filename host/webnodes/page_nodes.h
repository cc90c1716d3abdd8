// A browser's current page as nodes of the object tree, below the browser's
// process node (AddBrowserProcessNode):
//
//   process node
//     window node      the top-level window; the input target
//       page node      the page view, the document as native object
//         element nodes, one per element, nested as the DOM
//       dialog node    while the page shows a dialog
//         text box nodes
//
// An element node answers the view as its window, the control side (its
// place on the screen, enabled unless the element is disabled, pictures of
// it), the element as IDispatch and as native object of the browser's type,
// and the browser's extension of the element. When the nodes are built, and
// when a dialog opens, the plug-ins' node builders are offered each element
// and dialog node. When the page's elements change after load the nodes
// follow: an element added gets a node (offered to the builders), one
// removed loses its node, and one that changed what it is (its tag, type,
// size or multiple) gets a new node in place of its old one, with the nodes
// inside it. Once the page is unloaded the nodes stay and answer as
// the objects of a page that went away, until the nodes of the next page
// take their place.
#pragma once
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/engine/engine.h"
#include "host/host.h"
#include "host/webnodes/dialog_objects.h"
#include "host/webnodes/node_builders.h"
#include "host/webnodes/node_keys.h"
#include "host/webnodes/page_link.h"

namespace qx::host::webnodes {

struct PageWindows {
  HWND topLevel = nullptr;
  HWND view = nullptr;
};

// A picture object of an area of the page (page coordinates), in the
// system's colours.
using PageCapture = std::function<HRESULT(const engine::Rect &area, IqxPicture **picture)>;
// The host's control object of an element (mouse actions), kept under the
// node's primary control extension; asked once the element's node exists.
using ElementControl = std::function<qx::com::ComPtr<IUnknown>(engine::ElementId element, Node &node)>;

struct PageNodesSetup {
  engine::Flavour flavour = engine::Flavour::kChrome;
  PageWindows windows{};
  PluginSource plugins{};    // none: no node builders
  PageCapture capture{};     // none: captures of elements fail
  ElementControl control{};  // none: elements have no control object
  DialogStyle dialogStyle{};
  std::string name = "page";  // how the record of calls names the nodes
};

class PageNodes final : private engine::PageObserver {
 public:
  // Builds the nodes below the process node and offers them to the node
  // builders. The page and the process node outlive the nodes. Throws
  // std::bad_alloc.
  PageNodes(Host &host, Node &processNode, engine::Page &page, PageNodesSetup setup);
  // Takes the nodes out of the tree; whoever still holds one finds the page
  // gone.
  ~PageNodes();
  PageNodes(const PageNodes &) = delete;
  PageNodes &operator=(const PageNodes &) = delete;

  Node &WindowNode() const { return *window_.Get(); }
  Node &PageNode() const { return *page_.Get(); }
  Node *ElementNode(engine::ElementId element) const;
  Node *DialogNode() const { return dialog_.Get(); }

 private:
  void Build();
  // Adds the nodes of the elements that have none, parents first, and offers them to the builders.
  void AddMissingNodes(const std::vector<engine::ElementEntry> &entries);
  Node &AddElementNode(Node &parent, const engine::ElementEntry &entry);
  // Takes the nodes of elements that went, or that are no longer what their nodes show, out of the tree.
  void RemoveStaleNodes(const std::vector<engine::ElementEntry> &entries);
  void ShowDialog();
  void HideDialog();
  NodeBuilders Builders() const;

  // engine::PageObserver
  void DialogOpened() override;
  void DialogClosed() override;
  void Unloaded(const qx::com::WString &target) override;
  void ElementsChanged() override;

  Host &host_;
  Node &processNode_;
  engine::Page &shownPage_;
  const PageNodesSetup setup_;
  const NodeKeys keys_;
  std::shared_ptr<PageLink> link_;
  qx::com::ComPtr<Node> window_;
  qx::com::ComPtr<Node> page_;
  struct ElementNodeEntry {
    qx::com::ComPtr<Node> node;
    engine::ElementId parent = engine::kNoElement;
    std::string shape;  // what the element is: its tag, type, size and multiple
  };
  std::map<engine::ElementId, ElementNodeEntry> elements_;
  qx::com::ComPtr<Node> dialog_;
};

}  // namespace qx::host::webnodes
