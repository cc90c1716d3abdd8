// The application-side module: registered at initialisation with the
// verifier and the five patcher values in order, committed; unregistered
// after its release at finalisation. The tools folder comes from the
// registry, the package address patterns from the Extensions folder.
#include "qxcom/utf8.h"
#include "silverlight_fixture.h"

namespace qx::host::testing {
namespace {

using qx::com::WString;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares one committed value by name and text, so that a list of values can be checked in order.
MATCHER_P2(Value, name, text, "") { return arg.name == name && arg.text == text; }

WString W(const std::string &text) { return qx::com::FromUtf8(text); }

// Each pattern is written with a line feed before it, not between two, so this file gives
// "\na\nb".
constexpr const char *kTwoPatterns =
    "<?xml version=\"1.0\"?>\n<XapUris><XapUri Value=\"a\"/><XapUri Value=\"b\"/></XapUris>\n";

TEST_F(SilverlightPluginTest, RegistersTheModuleWithTheFiveValuesInOrderAndCommitsThem) {
  // The registry value ends in a backslash, and the tools folder is that value followed by Open
  // Apps\Silverlight\.
  product_.SetRegistryValue(product_.WindowsPath() + OLESTR("\\"));
  WriteTextFile(product_.ToolsFolder() / "qxAgPatcher.xml", "<Patcher><Rule Name=\"x\"/></Patcher>");
  WriteTextFile(product_.PatternsFile(), kTwoPatterns);
  Initialize();

  const auto modules = appSide_->Modules();
  ASSERT_EQ(1u, modules.size());
  EXPECT_EQ(0, modules[0].flags);
  EXPECT_EQ(WString(OLESTR("qxAgHttpHelper.dll")), modules[0].fileName);
  EXPECT_EQ(As<IqxAppSideModuleVerifier>(), modules[0].verifier);
  const WString tools = product_.WindowsPath() + OLESTR("\\Open Apps\\Silverlight\\");
  std::vector<ModuleValue> values = CommittedValues();
  ASSERT_EQ(5u, values.size());
  // Index 1 is the configuration text. Its layout is removed because the parser may write line
  // breaks of its own, and only the content is to be compared.
  values[1].text = WithoutLayout(values[1].text);
  EXPECT_THAT(values, ElementsAre(Value(OLESTR("qxAgPatcher"), tools + OLESTR("qxAgPatcher.exe")),
                                  Value(OLESTR("qxAgPatcherConfigFileXml"),
                                        OLESTR("<Patcher><Rule Name=\"x\"/></Patcher>")),
                                  Value(OLESTR("qxAgPatcherConfigFileDir"), tools),
                                  Value(OLESTR("qxXapPatcherMethod"), OLESTR("internal")),
                                  Value(OLESTR("qxAgUriRegExps"), OLESTR("\na\nb"))));
  // Everything set was committed, nothing after.
  EXPECT_EQ(modules[0].values->Values().size(), CommittedValues().size());
}

// A missing value and an empty one must act alike. With no folder to put in front, the program is
// just qxAgPatcher.exe, and the configuration text and its folder are empty. The patterns still
// arrive, as they do not depend on the registry.
TEST_F(SilverlightPluginTest, WithoutTheRegistryValueTheToolsFolderIsEmpty) {
  WriteTextFile(product_.PatternsFile(), kTwoPatterns);
  const struct {
    const char *what;
    std::optional<WString> value;
  } cases[] = {{"missing", std::nullopt}, {"empty", WString()}};
  for (const auto &c : cases) {
    product_.SetRegistryValue(c.value);
    Initialize();
    EXPECT_EQ(WString(OLESTR("qxAgPatcher.exe")), Committed(OLESTR("qxAgPatcher"))) << c.what;
    EXPECT_EQ(WString(), Committed(OLESTR("qxAgPatcherConfigFileXml"))) << c.what;
    EXPECT_EQ(WString(), Committed(OLESTR("qxAgPatcherConfigFileDir"))) << c.what;
    EXPECT_EQ(WString(OLESTR("\na\nb")), Committed(OLESTR("qxAgUriRegExps"))) << c.what;
    // Finalising ends this round so that the next case can initialise the same plug-in again. The
    // fixture's flag is cleared along with it to match.
    EXPECT_EQ(S_OK, plugin_->Finalize());
    initialized_ = false;
  }
}

// The file exists but is not well-formed, since one tag is never closed. Only the text becomes
// empty; the folder is still passed on.
TEST_F(SilverlightPluginTest, APatcherConfigurationThatCannotBeLoadedGivesAnEmptyText) {
  product_.SetRegistryValue(product_.WindowsPath() + OLESTR("\\"));
  WriteTextFile(product_.ToolsFolder() / "qxAgPatcher.xml", "<Patcher><Unclosed></Patcher>");
  Initialize();
  EXPECT_EQ(WString(), Committed(OLESTR("qxAgPatcherConfigFileXml")));
  EXPECT_EQ(product_.WindowsPath() + OLESTR("\\Open Apps\\Silverlight\\"),
            Committed(OLESTR("qxAgPatcherConfigFileDir")));
}

// An empty value is still a pattern and adds its line feed, so "" and "b" give "\n\nb". Attribute
// names are case-sensitive in XML: the node with value instead of Value ends the reading, so "a"
// is kept and "c" is never reached. A XapUri outside any XapUris is not taken.
TEST_F(SilverlightPluginTest, ThePatternsAreTheValuesOfTheXapUriNodesUpToTheFirstThatFails) {
  const struct {
    const char *what;
    std::optional<std::string> file;
    const char *patterns;
  } cases[] = {
      {"two patterns", kTwoPatterns, "\na\nb"},
      {"no file", std::nullopt, ""},
      {"no XapUri nodes", "<XapUris/>", ""},
      {"malformed", "<XapUris><XapUri Value=\"a\"></XapUris>", ""},
      {"an empty value counts", "<XapUris><XapUri Value=\"\"/><XapUri Value=\"b\"/></XapUris>", "\n\nb"},
      {"a node without the attribute stops the reading",
       "<XapUris><XapUri Value=\"a\"/><XapUri value=\"b\"/><XapUri Value=\"c\"/></XapUris>", "\na"},
      {"nested anywhere, in document order",
       "<Root><XapUris><XapUri Value=\"x.*\"/></XapUris><Other><XapUris><XapUri Value=\"y?\"/>"
       "</XapUris></Other><XapUri Value=\"not under XapUris\"/></Root>",
       "\nx.*\ny?"},
  };
  for (const auto &c : cases) {
    // Removes the file of the case before, without which the case with no file would read old
    // patterns. Removing a file that is not there is no error.
    std::filesystem::remove(product_.PatternsFile());
    if (c.file) WriteTextFile(product_.PatternsFile(), *c.file);
    Initialize();
    EXPECT_EQ(W(c.patterns), Committed(OLESTR("qxAgUriRegExps"))) << c.what;
    // The value is committed even when there are no patterns, so the module gets five values in
    // every case.
    EXPECT_EQ(5u, CommittedValues().size()) << c.what;
    EXPECT_EQ(S_OK, plugin_->Finalize());
    initialized_ = false;
  }
}

TEST_F(SilverlightPluginTest, FinalizeReleasesTheModuleThenUnregistersIt) {
  Initialize();
  // The values are held here because the list of modules is empty after Finalize, and their
  // released state could not be read through it.
  const ComPtr<ModuleValues> values = appSide_->Modules().at(0).values;
  // Drops the calls made by Initialize, so that the list below holds those of Finalize alone.
  host().Calls().Clear();
  EXPECT_EQ(S_OK, plugin_->Finalize());
  initialized_ = false;
  EXPECT_TRUE(values->Released());
  EXPECT_THAT(appSide_->Modules(), IsEmpty());
  std::vector<std::pair<std::string, int>> calls;
  // Calls to the root are left out, since only the order between the two services matters: the
  // values must be released before the module is unregistered.
  for (const RecordedCall &call : host().Calls().Calls())
    if (call.service != "Root") calls.emplace_back(call.service, call.slot);
  // ReleaseModule, then UnregisterAppSideModule.
  EXPECT_THAT(calls, ElementsAre(std::pair<std::string, int>("ModuleValues", 4),
                                 std::pair<std::string, int>("AppSideModules", 4)));
}

TEST_F(SilverlightPluginTest, WithoutTheServiceNothingIsRegisteredAndInitializeStillSucceeds) {
  // Keeps the service alive after its removal, so that its registration count can still be read at
  // the end.
  const ComPtr<AppSideModules> kept(appSide_);  // the root lets go of it
  host().RemoveService(__uuidof(IqxAppSideModules));
  Initialize();
  EXPECT_EQ(0u, appSide_->RegistrationCount());
}

}  // namespace
}  // namespace qx::host::testing
