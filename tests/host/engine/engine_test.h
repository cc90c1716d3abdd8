// A page of the built-in engine on the virtual clock, with the calls a
// script makes on its objects, and the check that no page object outlives
// the test.
#pragma once
#include <gtest/gtest.h>
#include <qxwin/clock.h>

#include <memory>
#include <string>
#include <vector>

#include "dispatch_calls.h"
#include "host/engine/builtin/builtin_engine.h"
#include "qxcom/bstr.h"
#include "qxcom/module_lock.h"
#include "qxcom/variant.h"

namespace qx::host::engine::testing {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { qx::platform::UseVirtualClock(); }
  void TearDown() override {
    page_.reset();
    qx::platform::UseRealClock();
    EXPECT_EQ(0, qx::com::ModuleLock::Count()) << "a page object outlived its test";
  }

  Page &Load(const std::string &file = "shop.html", Flavour flavour = Flavour::kChrome);
  Page &LoadText(std::string_view html);
  Page &page() { return *page_; }
  ComPtr<IDispatch> Element(const WString &id);
  ElementId IdOf(const WString &id);
  Rect BoxOf(const WString &id) { return *page_->ElementRect(IdOf(id)); }
  Point CentreOf(const WString &id);
  void ClickAt(Point at, Modifiers modifiers = {});
  // A click whose reactions are left to come.
  void Press(Point at);
  void ClickOn(const WString &id) { ClickAt(CentreOf(id)); }
  // Lets the page's reactions run.
  static void Settle() { Sleep(1000); }

  PageOptions options_;
  std::unique_ptr<Page> page_;
};

}  // namespace qx::host::engine::testing
