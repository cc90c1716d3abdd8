#include "templates_fixture.h"

#include <ostream>

namespace qxOpenAppHook::testing {

void PrintTo(const LoggedEntry &entry, std::ostream *out) {
  auto narrow = [](const qx::com::WString &text) { return std::string(text.begin(), text.end()); };
  *out << "kind " << static_cast<int>(entry.kind) << " \"" << narrow(entry.text) << "\" \""
       << narrow(entry.details) << "\"";
}

void TemplatesTest::SetUp() {
  HostFixture::SetUp();
  input_ = &qx::host::InstallInputService(Host());
  Host().Options().Set(kStateChangeTimeoutOption, qx::com::Variant::Int(kTimeout));
  node_ = &Host().AddNode({"select", kBoxKey});
  control_ = &Host().AddControl(*node_);
}

void TemplatesTest::TearDown() {
  boxes_.clear();
  HostFixture::TearDown();
}

std::vector<LoggedEntry> TemplatesTest::Logged() {
  std::vector<LoggedEntry> logged;
  for (const qx::host::LogEntry &entry : Host().Log().Entries()) {
    logged.push_back({entry.kind, entry.Text(), entry.AdditionalText()});
  }
  return logged;
}

}  // namespace qxOpenAppHook::testing
