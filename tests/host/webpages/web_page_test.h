// A page of the built-in engine shown as nodes below a browser process node,
// on the virtual clock, in a fresh host.
#pragma once
#include <qxwin/clock.h>

#include <memory>

#include "host/engine/builtin/builtin_engine.h"
#include "host/processes/processes_service.h"
#include "host/webnodes/page_nodes.h"
#include "host/webnodes/process_node.h"
#include "host_test.h"

namespace qx::host::testing {

inline HWND const kTopLevel = reinterpret_cast<HWND>(0x5100);
inline HWND const kView = reinterpret_cast<HWND>(0x5200);

class WebPageTest : public HostTest {
 protected:
  void SetUp() override {
    qx::platform::UseVirtualClock();
    ProcessObject &process = InstallProcesses(host()).AddProcess({.name = "chrome", .modules = {}});
    processNode_ = &webnodes::AddBrowserProcessNode(host(), process, {32, 0, 1700, 76});
  }
  void TearDown() override {
    nodes_.reset();
    page_.reset();
    qx::platform::UseRealClock();
    HostTest::TearDown();
  }

  // Shows the page; the setup's windows are kTopLevel and kView.
  webnodes::PageNodes &Show(webnodes::PageNodesSetup setup = {}, const char *file = "form.html");
  engine::Page &page() { return *page_; }
  webnodes::PageNodes &nodes() { return *nodes_; }
  engine::ElementId IdOf(const qx::com::WString &id);
  Node &ElementNode(const qx::com::WString &id);
  engine::Rect BoxOf(const qx::com::WString &id) { return *page_->ElementRect(IdOf(id)); }
  void ClickOn(const qx::com::WString &id);
  static void Settle() { Sleep(1000); }

  engine::PageOptions options_;
  Node *processNode_ = nullptr;
  std::unique_ptr<engine::Page> page_;
  std::unique_ptr<webnodes::PageNodes> nodes_;
};

// A member by name; `arguments` in the order a script writes them.
HRESULT Invoke(IDispatch *object, const OLECHAR *name, WORD flags, std::vector<qx::com::Variant> arguments,
               qx::com::Variant *result);
qx::com::WString TextOf(IDispatch *object, const OLECHAR *name);
// A native object of a node, by the node interface's slot 13.
ComPtr<IDispatch> NativeOf(Node &node, const GUID &type);

}  // namespace qx::host::testing
