// A test that runs against a fresh substitute host whose root object the
// process's service cache uses, on the virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "entry/services/host_service_cache.h"
#include "host/host.h"
#include "qxwin/clock.h"

namespace qxOpenAppHook::testing {

using qxOpenApps::HostServiceCache;

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    qx::platform::UseVirtualClock(1000);
    host_.emplace();
    HostServiceCache::AddUser(host_->Root());
  }

  void TearDown() override {
    HostServiceCache::RemoveUser();
    // An error object left for the thread may hold what the test made.
    qx::com::ComPtr<IErrorInfo> leftOver;
    (void)GetErrorInfo(0, leftOver.ReleaseAndGetAddressOf());
    leftOver.Reset();
    host_.reset();
    qx::platform::UseRealClock();
  }

  qx::host::Host &Host() { return *host_; }
  HostServiceCache &Cache() { return *HostServiceCache::Current(); }

 private:
  std::optional<qx::host::Host> host_;
};

// A distinct node key for a test's tree.
constexpr GUID TestKey(DWORD n) { return {n, 0x7E57, 0x7E57, {0, 0, 0, 0, 0, 0, 0, 1}}; }

// The description of the thread's error object, which reading clears; empty
// when there is none.
qx::com::WString TakeThreadErrorDescription();

}  // namespace qxOpenAppHook::testing
