// The host's application-side modules: a registration hands out its values
// object, which keeps each name once in the order first set and what was
// last committed; unregistering lets the verifier go.
#include <gmock/gmock.h>

#include "host/appside/app_side_modules.h"
#include "host_test.h"
#include "qxcom/bstr.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::WString;

// Accepts every process except null, so a test can get either answer just by choosing what it
// passes.
class Verifier : public qx::com::ComObject<qx::com::MultiThreaded, IqxAppSideModuleVerifier> {
 public:
  VARIANT_BOOL STDMETHODCALLTYPE VerifyProcess(IUnknown *process) override {
    return process ? VARIANT_TRUE : VARIANT_FALSE;
  }
};

class AppSideModulesTest : public HostTest {
 protected:
  void TearDown() override {
    // The fixture's reference to the verifier goes before the host is taken down.
    verifier_.Reset();
    HostTest::TearDown();
  }

  // This initialiser runs while the fixture is constructed, so it relies on the base class having
  // its host ready before SetUp. The pointer is not owned here.
  AppSideModules *service_ = &InstallAppSideModules(host());
  ComPtr<Verifier> verifier_ = qx::com::MakeObject<Verifier>();
};

TEST_F(AppSideModulesTest, ValuesKeepTheirFirstPlaceAndTheCommitIsASnapshot) {
  auto modules = Service<IqxAppSideModules>();
  ComPtr<IqxModuleValues> values;
  ASSERT_EQ(S_OK, modules->RegisterAppSideModule(0, Bstr(OLESTR("m.dll")).Get(), verifier_.Get(),
                                                 values.ReleaseAndGetAddressOf()));
  EXPECT_EQ(S_OK, values->SetValue(Bstr(OLESTR("a")).Get(), Bstr(OLESTR("1")).Get()));
  EXPECT_EQ(S_OK, values->SetValue(Bstr(OLESTR("b")).Get(), Bstr(OLESTR("2")).Get()));
  EXPECT_EQ(S_OK, values->CommitValues());
  // Setting "a" again replaces its text in place: the current values become a=3, b=2, while the
  // committed ones still say a=1 because no second commit follows.
  EXPECT_EQ(S_OK, values->SetValue(Bstr(OLESTR("a")).Get(), Bstr(OLESTR("3")).Get()));
  // A null name is refused and adds no entry, which the size of 2 below confirms.
  EXPECT_EQ(E_INVALIDARG, values->SetValue(nullptr, Bstr(OLESTR("4")).Get()));
  // Copying the pointer takes a reference of its own to the values object that the service holds
  // for the first registration.
  const ComPtr<ModuleValues> held = service_->Modules().at(0).values;
  ASSERT_EQ(2u, held->Values().size());
  EXPECT_EQ(WString(OLESTR("a")), held->Values()[0].name);
  EXPECT_EQ(WString(OLESTR("3")), held->Values()[0].text);
  EXPECT_EQ(WString(OLESTR("1")), held->CommittedValues().at(0).text);
  EXPECT_FALSE(held->Released());
}

TEST_F(AppSideModulesTest, TheVerifierDecidesAndUnregisteringLetsItGo) {
  auto modules = Service<IqxAppSideModules>();
  ComPtr<IqxModuleValues> values;
  ASSERT_EQ(S_OK, modules->RegisterAppSideModule(0, Bstr(OLESTR("m.dll")).Get(), verifier_.Get(),
                                                 values.ReleaseAndGetAddressOf()));
  EXPECT_THAT(service_->ModulesWantedIn(host().Root()), ::testing::ElementsAre(WString(OLESTR("m.dll"))));
  // The same registration is left out for a null process, because the verifier's answer is what
  // decides.
  EXPECT_THAT(service_->ModulesWantedIn(nullptr), ::testing::IsEmpty());
  EXPECT_EQ(S_OK, modules->UnregisterAppSideModule(values.Get()));
  // The local reference keeps the values object alive, so the pointer is still valid here. It is
  // refused because it no longer belongs to a registration.
  EXPECT_EQ(E_INVALIDARG, modules->UnregisterAppSideModule(values.Get()));
  EXPECT_THAT(service_->Modules(), ::testing::IsEmpty());
  // The count is of registrations made, not of those in force: it stays 1 although the module list
  // is empty.
  EXPECT_EQ(1u, service_->RegistrationCount());
}

TEST_F(AppSideModulesTest, ARegistrationWithoutAFileNameOrAVerifierIsRefused) {
  auto modules = Service<IqxAppSideModules>();
  ComPtr<IqxModuleValues> values;
  EXPECT_EQ(E_INVALIDARG,
            modules->RegisterAppSideModule(0, nullptr, verifier_.Get(), values.ReleaseAndGetAddressOf()));
  EXPECT_EQ(E_INVALIDARG, modules->RegisterAppSideModule(0, Bstr(OLESTR("m.dll")).Get(), nullptr,
                                                         values.ReleaseAndGetAddressOf()));
  // A refused registration hands out no values object and does not raise the count.
  EXPECT_FALSE(values);
  EXPECT_EQ(0u, service_->RegistrationCount());
}

}  // namespace
}  // namespace qx::host::testing
