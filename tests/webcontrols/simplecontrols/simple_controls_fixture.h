// The simple controls' tests: a fresh host with a state-change timeout of
// one second and one node over a scripted element, whose control lets the
// test play the page's answer to a click.
#pragma once
#include <vector>

#include "host/host.h"
#include "qxtest/host_fixture.h"
#include "qxtest/logged_entry.h"
#include "qxtest/reacting_control.h"
#include "qxtest/scripted_element.h"

namespace qxOpenAppHook::testing {

constexpr GUID kControlKey = TestKey(21);
constexpr LONG kTimeout = 1000;
// A click the control leaves to the agent's default: the element's centre.
constexpr ClickPoint kCentreClick{-1, -1, 0};
// A delay between events long enough to show its waiting indication.
constexpr LONG kDelay = 500;
inline const qx::com::WString kDelayMessage = OLESTR("Waiting until the delay between events expires.");

class SimpleControlsTest : public HostFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new control bound to the fixture's node; it lives until the test ends.
  template <typename Control>
  Control *Make() {
    Control *control = qx::com::CreateObject<Control>();
    controls_.emplace_back(static_cast<IqxCtrlBase *>(control));
    control->SetNodeKey(kControlKey);
    return control;
  }

  ScriptedElement &Element() { return *element_.Get(); }
  // The element's attribute, added or given a new value; a failure set on it
  // ends, and so does one of every call.
  DISPID Attribute(const OLECHAR *name, qx::com::Variant value);
  qx::host::Node &ControlNode() { return *node_; }
  ReactingControl &Control() { return *control_.Get(); }
  const std::vector<ClickPoint> &Clicks() const { return control_->clicks; }
  std::vector<LoggedEntry> Logged() { return LoggedEntries(Host()); }
  // The messages of the progress indications shown so far.
  std::vector<qx::com::WString> Indications();
  // How often the element was written to.
  size_t Puts() const;

 private:
  std::vector<qx::com::ComPtr<IqxCtrlBase>> controls_;
  qx::com::ComPtr<ScriptedElement> element_;
  qx::com::ComPtr<ReactingControl> control_;
  qx::host::Node *node_ = nullptr;
};

}  // namespace qxOpenAppHook::testing
