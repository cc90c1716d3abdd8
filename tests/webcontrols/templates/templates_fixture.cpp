/*
 * Prepares the shared host for each test: the base set-up runs first because the input service,
 * timeout option, node and control are all placed in its host.
 */
#include "templates_fixture.h"

namespace qxOpenAppHook::testing {

void TemplatesTest::SetUp() {
  HostFixture::SetUp();
  input_ = &qx::host::InstallInputService(Host());
  Host().Options().Set(kStateChangeTimeoutOption, qx::com::Variant::Int(kTimeout));
  node_ = &Host().AddNode({"select", kBoxKey});
  control_ = &Host().AddControl(*node_);
}

void TemplatesTest::TearDown() {
  // Released first, while the host still stands.
  boxes_.clear();
  HostFixture::TearDown();
}

std::vector<LoggedEntry> TemplatesTest::Logged() { return LoggedEntries(Host()); }

}  // namespace qxOpenAppHook::testing
