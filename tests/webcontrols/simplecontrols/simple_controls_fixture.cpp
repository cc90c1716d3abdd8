/*
 * Builds the small world the simple controls are tested in: a host, a scripted element, a reacting
 * control and one node that ties them together under kControlKey. Tests change the element through
 * Attribute() and later count or compare what the host, the element and the control recorded.
 */
#include "simple_controls_fixture.h"

#include <algorithm>

#include "qxidentifiers.h"

namespace qxOpenAppHook::testing {

void SimpleControlsTest::SetUp() {
  HostFixture::SetUp();
  Host().Options().Set(qx::contract::kStateChangeTimeoutOption, qx::com::Variant::Int(kTimeout));
  element_ = qx::com::MakeObject<ScriptedElement>();
  control_ = qx::com::MakeObject<ReactingControl>();
  // The host owns the node and this is a plain pointer into it, so it must not be used after the
  // host fixture's teardown.
  node_ = &Host().AddNode({"input", kControlKey, {}, nullptr, {}, {}, element_->AsDispatch()});
  node_->AddExtension(qx::host::kPrimaryControlExtension, control_.Query<IUnknown>());
}

void SimpleControlsTest::TearDown() {
  // The controls made by the tests are released first, before the host fixture and the objects
  // behind the node go.
  controls_.clear();
  HostFixture::TearDown();
  control_.Reset();
  element_.Reset();
}

DISPID SimpleControlsTest::Attribute(const OLECHAR *name, qx::com::Variant value) {
  element_->FailEveryCall(S_OK);
  auto &members = element_->members;
  auto found = std::find_if(members.begin(), members.end(), [&](const auto &m) { return m.name == name; });
  if (found == members.end()) return element_->Add(name, std::move(value));
  // Ids follow the order of the members, so the third one has kFirstDispId + 2. This holds as long
  // as members are only appended.
  const DISPID dispId = ScriptedElement::kFirstDispId + static_cast<DISPID>(found - members.begin());
  element_->Set(dispId, std::move(value));
  element_->Fail(dispId, S_OK, qx::com::WString());
  return dispId;
}

std::vector<qx::com::WString> SimpleControlsTest::Indications() {
  std::vector<qx::com::WString> messages;
  for (const qx::host::Indication &indication : Host().Progress().Indications())
    messages.push_back(indication.message);
  return messages;
}

size_t SimpleControlsTest::Puts() const {
  const auto &calls = element_->Calls();
  // The flags are a bit mask, so the property-put bit is tested rather than the whole value.
  return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [](const ScriptedElement::Call &call) {
    return (call.flags & DISPATCH_PROPERTYPUT) != 0;
  }));
}

}  // namespace qxOpenAppHook::testing
