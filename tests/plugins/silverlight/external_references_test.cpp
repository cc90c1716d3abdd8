// The XML files are read alone: an external entity, a document type kept in
// another file, or one at a web address is never loaded, whichever parser
// answers for msxml4.dll.
#include "qxcom/utf8.h"
#include "silverlight_fixture.h"

namespace qx::host::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ExternalReferencesTest : public SilverlightPluginTest {
 protected:
  void SetUp() override {
    SilverlightPluginTest::SetUp();
    // What a resolved reference would bring in.
    WriteTextFile(product_.Path() / "Extensions" / "outside.xml", "<XapUri Value=\"secret\"/>");
    WriteTextFile(product_.Path() / "Extensions" / "defaults.dtd",
                  "<!ELEMENT XapUris (XapUri*)>\n<!ATTLIST XapUri Value CDATA \"secret\">\n");
  }
  std::string PatternsOf(const std::string &file) {
    WriteTextFile(product_.PatternsFile(), file);
    Initialize();
    const std::string patterns = qx::com::ToUtf8(Committed(OLESTR("qxAgUriRegExps")));
    EXPECT_EQ(S_OK, plugin_->Finalize());
    initialized_ = false;
    return patterns;
  }
};

TEST_F(ExternalReferencesTest, AnExternalEntityIsNotLoaded) {
  const std::string patterns = PatternsOf(
      "<?xml version=\"1.0\"?>\n<!DOCTYPE XapUris [\n  <!ENTITY outside SYSTEM \"outside.xml\">\n]>\n"
      "<XapUris><XapUri Value=\"a\"/>&outside;</XapUris>\n");
  EXPECT_THAT(patterns, Not(HasSubstr("secret")));
  EXPECT_EQ("\na", patterns);
}

TEST_F(ExternalReferencesTest, ADocumentTypeInAnotherFileIsNotLoaded) {
  // Loaded, the document type would give the second node its default value.
  const std::string patterns = PatternsOf(
      "<?xml version=\"1.0\"?>\n<!DOCTYPE XapUris SYSTEM \"defaults.dtd\">\n"
      "<XapUris><XapUri Value=\"a\"/><XapUri/></XapUris>\n");
  EXPECT_THAT(patterns, Not(HasSubstr("secret")));
  EXPECT_EQ("\na", patterns);
}

TEST_F(ExternalReferencesTest, ADocumentTypeAtAWebAddressIsNotFetched) {
  // Nothing listens there: a fetch would fail the load.
  EXPECT_EQ("\na",
            PatternsOf("<?xml version=\"1.0\"?>\n<!DOCTYPE XapUris SYSTEM \"http://127.0.0.1:9/x.dtd\">\n"
                       "<XapUris><XapUri Value=\"a\"/></XapUris>\n"));
}

TEST_F(ExternalReferencesTest, ThePatcherConfigurationIsReadAloneToo) {
  product_.SetRegistryValue(product_.WindowsPath() + OLESTR("\\"));
  WriteTextFile(product_.ToolsFolder() / "outside.xml", "<Secret>secret</Secret>");
  WriteTextFile(
      product_.ToolsFolder() / "qxAgPatcher.xml",
      "<?xml version=\"1.0\"?>\n<!DOCTYPE Patcher [\n  <!ENTITY outside SYSTEM \"outside.xml\">\n]>\n"
      "<Patcher><Rule Name=\"x\"/>&outside;</Patcher>\n");
  Initialize();
  const std::string xml = qx::com::ToUtf8(Committed(OLESTR("qxAgPatcherConfigFileXml")));
  EXPECT_THAT(xml, HasSubstr("<Rule Name=\"x\"/>"));
  EXPECT_THAT(xml, Not(HasSubstr("<Secret>")));
}

}  // namespace
}  // namespace qx::host::testing
