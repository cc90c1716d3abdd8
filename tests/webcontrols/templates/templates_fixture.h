// The templates' tests: a fresh host with an input service, a state-change
// timeout of one second, and one node whose control the boxes click to open
// and close; the boxes are bound to it.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "host/input/input_service.h"
#include "qxtest/host_fixture.h"
#include "qxtest/logged_entry.h"
#include "qxtest/test_controls.h"

namespace qxOpenAppHook::testing {

// {9EB8E8E6-D2F2-4A8A-ADFB-492E8C0EAFEF}
constexpr GUID kStateChangeTimeoutOption = {
    0x9EB8E8E6, 0xD2F2, 0x4A8A, {0xAD, 0xFB, 0x49, 0x2E, 0x8C, 0x0E, 0xAF, 0xEF}};
constexpr GUID kBoxKey = TestKey(7);
constexpr LONG kTimeout = 1000;

class TemplatesTest : public HostFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new box on the scripted page, bound to the fixture's node; it lives
  // until the test ends.
  template <typename Box>
  Box *MakeBox(ScriptedList list) {
    Box *box = qx::com::CreateObject<Box>();
    boxes_.emplace_back(box);
    box->list = std::move(list);
    box->SetNodeKey(kBoxKey);
    return box;
  }
  const qx::com::ComPtr<IqxCtrlBase> &LastBox() const { return boxes_.back(); }

  std::vector<LoggedEntry> Logged();
  qx::host::InputService &Input() { return *input_; }
  qx::host::Node &BoxNode() { return *node_; }
  qx::host::ControlObject &BoxControl() { return *control_; }

 private:
  std::vector<qx::com::ComPtr<IqxCtrlBase>> boxes_;
  qx::host::InputService *input_ = nullptr;
  qx::host::Node *node_ = nullptr;
  qx::host::ControlObject *control_ = nullptr;
};

}  // namespace qxOpenAppHook::testing
