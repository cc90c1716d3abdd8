// The analyzer is registered with the recorder once, while at least one
// plug-in key has it switched on.
#include "recording_fixture.h"

namespace qx::host::testing {
namespace {

using qxOpenApps::SwitchWebControlsAnalyzer;

using AnalyzerRegistration = RecordingTest;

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

}  // namespace
}  // namespace qx::host::testing
