// The analyzer is registered with the recorder once, while at least one
// plug-in key has it switched on.
#include "recording_fixture.h"

namespace qx::host::testing {
namespace {

using qxOpenApps::SwitchWebControlsAnalyzer;

using AnalyzerRegistration = RecordingTest;

// A recorder whose registration answers what the test sets.
class RefusingRecorder
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxRecorderRegistrationImpl<RefusingRecorder>> {
 public:
  HRESULT STDMETHODCALLTYPE RegisterComponent(IUnknown *) override { return registerResult; }
  HRESULT STDMETHODCALLTYPE UnregisterComponent(IUnknown *) override { return unregisterResult; }
  HRESULT NotImplemented(const char *, int) const { return E_NOTIMPL; }

  HRESULT registerResult = S_OK, unregisterResult = S_OK;
};

TEST_F(AnalyzerRegistration, OneAnalyzerServesEveryKeyAndLeavesWithTheLast) {
  const long locksBefore = qx::com::ModuleLock::Count();
  EXPECT_EQ(S_OK, SwitchWebControlsAnalyzer(host().Root(), kPluginA, true));
  EXPECT_EQ(S_FALSE, SwitchWebControlsAnalyzer(host().Root(), kPluginA, true));
  EXPECT_EQ(S_OK, SwitchWebControlsAnalyzer(host().Root(), kPluginB, true));
  EXPECT_EQ(1u, recorder_->ComponentCount());

  EXPECT_EQ(S_OK, SwitchWebControlsAnalyzer(host().Root(), kPluginA, false));
  EXPECT_EQ(S_FALSE, SwitchWebControlsAnalyzer(host().Root(), kPluginA, false));
  EXPECT_EQ(1u, recorder_->ComponentCount());
  EXPECT_EQ(S_OK, SwitchWebControlsAnalyzer(host().Root(), kPluginB, false));
  EXPECT_EQ(0u, recorder_->ComponentCount());
  // The shared analyzer is released with its registration.
  EXPECT_EQ(locksBefore, qx::com::ModuleLock::Count());
  EXPECT_THAT(host().Calls().CallsTo("Recorder"), ::testing::SizeIs(2));
}

TEST_F(AnalyzerRegistration, WithoutAHostOrARecorderNothingIsSwitched) {
  EXPECT_EQ(E_INVALIDARG, SwitchWebControlsAnalyzer(nullptr, kPluginA, true));
  host().RemoveService(kRecorderService);
  EXPECT_EQ(E_NOINTERFACE, SwitchWebControlsAnalyzer(host().Root(), kPluginA, true));
  // Nothing was kept: switching off is still "already off".
  EXPECT_EQ(S_FALSE, SwitchWebControlsAnalyzer(host().Root(), kPluginA, false));
}

// Whether a key is in the list shows in the answer to a second switch:
// S_FALSE when it is already in the wanted state.
TEST_F(AnalyzerRegistration, AFailedRegistrationOrUnregistrationIsReturnedAndChangesNoKey) {
  ComPtr<RefusingRecorder> refusing = qx::com::MakeObject<RefusingRecorder>();
  host().RemoveService(kRecorderService);
  host().AddService(kRecorderService, refusing.Query<IUnknown>());
  const long locksBefore = qx::com::ModuleLock::Count();

  refusing->registerResult = E_ACCESSDENIED;
  EXPECT_EQ(E_ACCESSDENIED, SwitchWebControlsAnalyzer(host().Root(), kPluginA, true));
  EXPECT_EQ(S_FALSE, SwitchWebControlsAnalyzer(host().Root(), kPluginA, false)) << "the key was not kept";
  refusing->registerResult = S_OK;
  EXPECT_EQ(S_OK, SwitchWebControlsAnalyzer(host().Root(), kPluginA, true));

  refusing->unregisterResult = E_ACCESSDENIED;
  EXPECT_EQ(E_ACCESSDENIED, SwitchWebControlsAnalyzer(host().Root(), kPluginA, false));
  EXPECT_EQ(S_FALSE, SwitchWebControlsAnalyzer(host().Root(), kPluginA, true)) << "the key is still there";
  refusing->unregisterResult = S_OK;
  EXPECT_EQ(S_OK, SwitchWebControlsAnalyzer(host().Root(), kPluginA, false));
  EXPECT_EQ(locksBefore, qx::com::ModuleLock::Count()) << "no analyzer left behind";
}

}  // namespace
}  // namespace qx::host::testing
