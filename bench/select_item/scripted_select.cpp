/*
 * Builds a Select over a scripted combo box in place of a browser page. The constructor makes a
 * host on the virtual clock, adds one node under kBoxKey, fills the box's list from kTeas and
 * gives the box the same key, which ties the two together. Calls then arrive through combo_, while
 * box_ reaches the list behind it.
 */
#include <optional>

#include "entry/services/host_service_cache.h"
#include "host/host.h"
#include "host/input/input_service.h"
#include "qxidentifiers.h"
#include "qxtest/test_controls.h"
#include "qxwin/clock.h"
#include "select_bench.h"

namespace selectbench {
namespace {

using qxOpenAppHook::testing::TestComboBox;
using qxOpenApps::HostServiceCache;

// {5E1EC7BE-7E57-7E57-0000-000000000001}
constexpr GUID kBoxKey = {0x5E1EC7BE, 0x7E57, 0x7E57, {0, 0, 0, 0, 0, 0, 0, 1}};

// The box is bound to a node whose control takes its clicks; the scripted
// list answers them as a browser would.
class ScriptedSelect : public Select {
 public:
  ScriptedSelect() {
    qx::platform::UseVirtualClock();
    host_.emplace();
    log_ = &host_->Log();
    qx::host::InstallInputService(*host_);
    host_->Options().Set(qx::contract::kStateChangeTimeoutOption, qx::com::Variant::Int(10000));
    host_->AddControl(host_->AddNode({"select", kBoxKey}));
    HostServiceCache::AddUser(host_->Root());
    box_ = qx::com::CreateObject<TestComboBox>();
    combo_ = qx::com::ComPtr<IqxCtrlBase>(static_cast<IqxCtrlBase *>(box_)).Query<IqxControlComboBox>();
    for (const OLECHAR *tea : kTeas) box_->list.options.push_back({tea});
    box_->SetNodeKey(kBoxKey);
  }

  // The box is released while its host still stands. After that box_ must not be used, and log_
  // points into the host that goes next.
  ~ScriptedSelect() override {
    combo_.Reset();
    HostServiceCache::RemoveUser();
    host_.reset();
    qx::platform::UseRealClock();
  }

 private:
  // SelectItem calls this after each selection, so the clearing is part of the time measured.
  void Forget(qx::host::LogObject &log) override {
    box_->list.inputs.clear();
    Select::Forget(log);
  }

  std::optional<qx::host::Host> host_;
  TestComboBox *box_ = nullptr;  // kept by combo_
};

}  // namespace

std::unique_ptr<Select> MakeScriptedSelect() { return std::make_unique<ScriptedSelect>(); }

}  // namespace selectbench
