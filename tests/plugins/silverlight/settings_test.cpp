// The extended-tree project setting: described in its own group, forwarded
// to the running applications when it changes for the attached project
// node, and only when its value is new.
#include "silverlight_fixture.h"

namespace qx::host::testing {
namespace {

using qx::com::Variant;
using qx::com::WString;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Setting values live in the host's options, while setting objects name the setting by GUID. Tests
// therefore change the option first and then call AttachProjectNode or OnSettingChanged with such
// an object.
class SilverlightSettingsTest : public SilverlightPluginTest {
 protected:
  void SetUp() override {
    // The base creates plugin_, which Initialize then dereferences, so this order is fixed.
    SilverlightPluginTest::SetUp();
    Initialize();
  }
  ComPtr<IUnknown> SettingsObject(const GUID &setting) {
    auto object = qx::com::MakeObject<ProjectSettings>(host().Recorder(), setting);
    return object ? object.Query<IUnknown>() : nullptr;
  }
  void SetValue(bool value) { host().Options().Set(kExtendedTree, Variant::Bool(value)); }
  // Returns everything broadcast since the test began, not just the newest entry, so expectations
  // within one test grow from {false} to {false, true}.
  std::vector<bool> PublishedValues() {
    std::vector<bool> values;
    for (const PublishedSetting &published : settings_.broadcast.Published()) {
      EXPECT_EQ(kExtendedTree, published.setting);
      EXPECT_EQ(VT_BOOL, published.value.vt);
      // VARIANT_TRUE is -1, not 1, hence the comparison with the constant.
      values.push_back(published.value.boolVal == VARIANT_TRUE);
    }
    return values;
  }
  const GUID node_ = ParseGuid("{0A1B2C3D-0000-4000-8000-00000000AB01}").value();
  // Differs from node_ in the last digit only, so telling them apart takes the whole GUID.
  const GUID otherNode_ = ParseGuid("{0A1B2C3D-0000-4000-8000-00000000AB02}").value();
};

TEST_F(SilverlightSettingsTest, DescribesTheSettingInTheSilverlightGroup) {
  auto container = qx::com::MakeObject<SettingsContainer>(host().Recorder());
  ASSERT_TRUE(container);
  EXPECT_EQ(S_OK, As<IqxProjectNodeSettingsProvider>()->DescribeSettings(container.Query<IUnknown>().Get()));
  // The group is read from the host's group service, the setting itself from the container passed
  // in.
  const auto groups = settings_.groups.Groups();
  ASSERT_EQ(1u, groups.size());
  EXPECT_EQ(WString(OLESTR("Silverlight")), groups[0].caption);
  EXPECT_EQ(WString(OLESTR("Silverlight")), groups[0].name);
  EXPECT_EQ(ParseGuid("{233D07BB-09B6-4E80-9F11-0A1CADF69C2B}").value(), groups[0].group);
  EXPECT_EQ(ParseGuid("{44B9A6D6-D936-488E-916F-7232B07C89AB}").value(), groups[0].parent);
  EXPECT_EQ(6388, groups[0].helpContext);
  EXPECT_EQ(6389, groups[0].groupHelpContext);
  const auto added = container->Settings();
  ASSERT_EQ(1u, added.size());
  EXPECT_EQ(ParseGuid("{362A8EE5-675E-43A9-869D-06ECE80B0CB4}").value(), added[0].kind);
  EXPECT_EQ(kExtendedTree, added[0].setting);
  // The setting must carry the GUID of the group just described, or it would not belong to it.
  EXPECT_EQ(groups[0].group, added[0].group);
  EXPECT_EQ(WString(OLESTR("AgOpenApp_ExtendedSilverlightObjectTree")), added[0].name);
  EXPECT_EQ(WString(OLESTR("Extended Silverlight object tree")), added[0].caption);
  // A find result of 0 means the description begins with this text; what follows it is not
  // checked.
  EXPECT_EQ(0u,
            added[0].description.find(OLESTR("If the setting is enabled, the object tree includes all the "
                                             "Silverlight objects inherited from the System.Windows.Controls."
                                             "Control class. If the setting is disabled (default), ")));
  EXPECT_FALSE(added[0].defaultValue);
}

TEST_F(SilverlightSettingsTest, AChangeToTheSameValueIsPublishedOnce) {
  auto listener = As<IqxProjectNodeSettingsUpdateListener>();
  const ComPtr<IUnknown> settings = SettingsObject(kExtendedTree);
  EXPECT_EQ(S_OK, As<IqxProjectNodeSettingsProvider>()->AttachProjectNode(settings.Get(), node_));
  EXPECT_EQ(std::vector<bool>{false}, PublishedValues());  // the first value is new
  SetValue(true);
  EXPECT_EQ(S_OK, listener->OnSettingChanged(settings.Get(), node_));
  // The value is still true, so this second notification adds no entry.
  EXPECT_EQ(S_OK, listener->OnSettingChanged(settings.Get(), node_));
  EXPECT_EQ((std::vector<bool>{false, true}), PublishedValues());
  // Going back to false counts as new: the comparison is with the last value, not with all values
  // seen so far.
  SetValue(false);
  EXPECT_EQ(S_OK, listener->OnSettingChanged(settings.Get(), node_));
  EXPECT_EQ((std::vector<bool>{false, true, false}), PublishedValues());
}

TEST_F(SilverlightSettingsTest, OtherSettingsAndOtherNodesAreNotForwarded) {
  auto listener = As<IqxProjectNodeSettingsUpdateListener>();
  auto provider = As<IqxProjectNodeSettingsProvider>();
  SetValue(true);
  EXPECT_EQ(S_OK, provider->AttachProjectNode(SettingsObject(GUID_NULL).Get(), node_));
  // A null settings object is accepted and publishes nothing, yet the node is still followed, as
  // the last notification shows.
  EXPECT_EQ(S_OK, provider->AttachProjectNode(nullptr, node_));
  // Right setting but wrong node here, right node but wrong setting in the next call: both must
  // match before a value is forwarded.
  EXPECT_EQ(S_OK, listener->OnSettingChanged(SettingsObject(kExtendedTree).Get(), otherNode_));
  EXPECT_EQ(S_OK, listener->OnSettingChanged(SettingsObject(GUID_NULL).Get(), node_));
  EXPECT_THAT(PublishedValues(), IsEmpty());
  // The node attached last is the one followed.
  EXPECT_EQ(S_OK, listener->OnSettingChanged(SettingsObject(kExtendedTree).Get(), node_));
  EXPECT_THAT(PublishedValues(), SizeIs(1));
}

TEST_F(SilverlightSettingsTest, WithoutTheBroadcastTheValueIsStillCached) {
  auto listener = As<IqxProjectNodeSettingsUpdateListener>();
  const ComPtr<IUnknown> settings = SettingsObject(kExtendedTree);
  EXPECT_EQ(S_OK, As<IqxProjectNodeSettingsProvider>()->AttachProjectNode(settings.Get(), node_));
  // This reference lets the same broadcast object be registered again below, with its list of
  // published values intact.
  const ComPtr<SettingBroadcast> kept(&settings_.broadcast);  // the root lets go of it
  host().RemoveService(qx::contract::kSettingBroadcastService);
  SetValue(true);
  // With no broadcast registered the call still succeeds and true is remembered.
  EXPECT_EQ(S_OK, listener->OnSettingChanged(settings.Get(), node_));
  host().AddService(qx::contract::kSettingBroadcastService, kept.Query<IUnknown>());
  // The value is already cached as true, so nothing goes out now. Without that caching the list
  // would be {false, true}.
  EXPECT_EQ(S_OK, listener->OnSettingChanged(settings.Get(), node_));
  EXPECT_EQ(std::vector<bool>{false}, PublishedValues());
}

}  // namespace
}  // namespace qx::host::testing
