// Simulated Presto Opera showing a page of combo and list boxes, in a host
// on the virtual clock that the library's service cache uses; the input
// the host delivers is kept, and its wheel turns can be dropped.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/browsers/browser_nodes.h"
#include "host/browsers/browsers.h"
#include "host/engine/builtin/builtin_engine.h"
#include "host/host.h"

namespace qxOpenAppHook::testing {

constexpr LONG kTimeout = 2000;

class KeptInput;

class PrestoTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new test object bound to the node of the element with that id; it
  // lives until the test ends.
  template <typename Box>
  Box *MakeBox(const OLECHAR *id) {
    Box *box = qx::com::CreateObject<Box>();
    boxes_.emplace_back(static_cast<IqxCtrlBase *>(box));
    box->SetNodeKey(KeyOf(id));
    return box;
  }

  qx::host::Host &Host() { return *host_; }
  qx::host::browsers::Browser &Browser() { return *browser_; }
  IDispatch *Element(const OLECHAR *id);
  // The element's border box on the screen.
  RECT ScreenRectOf(const OLECHAR *id);
  // Since the test began: "[Down]", "click in OperaWindowClass", "wheel -1
  // in OperaWindowClass".
  const std::vector<std::string> &Inputs() const;
  void DropWheelTurns();
  void SetPlaying(bool playing);

 private:
  qx::host::engine::ElementId IdOf(const OLECHAR *id);
  GUID KeyOf(const OLECHAR *id);

  std::optional<qx::host::Host> host_{std::in_place};
  std::optional<qx::host::engine::builtin::BuiltinEngine> engine_{std::in_place};
  std::optional<qx::host::browsers::Browsers> browsers_;
  std::optional<qx::host::browsers::BrowserNodes> nodes_;
  std::shared_ptr<KeptInput> input_;
  qx::host::browsers::Browser *browser_ = nullptr;
  std::vector<qx::com::ComPtr<IqxCtrlBase>> boxes_;
};

}  // namespace qxOpenAppHook::testing
