// Pages of the real browser, one browser for the whole test program (it
// starts once, at the first page), on the real clock; and the check that no
// page object outlives its test.
#pragma once
#include <gtest/gtest.h>
#include <qxwin/clock.h>

#include <memory>
#include <string>

#include "../engine/dispatch_calls.h"
#include "host/engine/chromium/chromium_engine.h"
#include "qxcom/module_lock.h"

namespace qx::host::engine::testing {

class ChromiumTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { qx::platform::UseRealClock(); }
  void TearDown() override {
    page_.reset();
    EXPECT_EQ(0, qx::com::ModuleLock::Count()) << "a page object outlived its test";
  }
  static chromium::ChromiumEngine &Engine();

  Page &Load(std::string_view html);
  ComPtr<IDispatch> Element(const WString &id);
  ElementId IdOf(const WString &id);
  Point CentreOf(ElementId element);
  void ClickAt(Point at, Modifiers modifiers = {});
  // Lets the page's reactions run (their Sleep) and the browser answer.
  static void Settle() { Sleep(50); }

  std::unique_ptr<Page> page_;
};

}  // namespace qx::host::engine::testing
