// A fresh host for each test, and the check that every host object is gone
// when the test ends.
#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "host/host.h"
#include "qxcom/module_lock.h"

namespace qx::host::testing {

using qx::com::ComPtr;

class HostTest : public ::testing::Test {
 protected:
  void TearDown() override {
    host_.reset();
    EXPECT_EQ(0, qx::com::ModuleLock::Count()) << "a host object outlived its test";
  }

  Host &host() { return *host_; }

  // The service as the library gets it: slot 11 of the root, then the interface.
  template <typename I>
  ComPtr<I> Service(const GUID &id) {
    ComPtr<IUnknown> object;
    EXPECT_EQ(S_OK, ComPtr<IUnknown>(host().Root())
                        .Query<IqxHostServices>()
                        ->GetService(id, object.ReleaseAndGetAddressOf()));
    return object.Query<I>();
  }
  template <typename I>
  ComPtr<I> Service() {
    return Service<I>(__uuidof(I));
  }

  std::optional<Host> host_{std::in_place};
};

}  // namespace qx::host::testing
