// The platform's msxml4.dll, loaded in-process as a program without
// registration loads it: the version 4.0 document, its settings, a
// synchronous load of a local file, XPath selection and attributes. It reads
// nothing but the file, and refuses what it cannot do rather than do half.
#include <gtest/gtest.h>

#include <msxml2.h>
#include <oleauto.h>

#include <filesystem>
#include <fstream>

#include "qxcom/bstr.h"
#include "qxcom/com_ptr.h"
#include "qxcom/utf8.h"
#include "qxcom/variant.h"
#include "qxtest/windows_path.h"

namespace {

using qx::com::Bstr;
using qx::com::ComPtr;

// Loads msxml4.dll straight from its exported entry point, with no registry lookup, and checks
// what its document object does. Each test starts from a freshly made document, writes small XML
// files into a temporary folder, loads them and compares the flags, the serialized text or the
// selected attribute values. The settings decide how a load behaves and start switched on, so a
// test has to change them before it loads. At the end the COM references go first, then the module
// is asked whether it can unload, and only then is it freed.
constexpr CLSID kDocument40 = {0x88D969C0, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};

class MsxmlDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryW(OLESTR("msxml4.dll"));
    ASSERT_NE(nullptr, module_);
    // GetProcAddress returns a generic function pointer; going through void * avoids the warning
    // some compilers give for a direct cast between unrelated function types.
    auto entry = reinterpret_cast<LPFNGETCLASSOBJECT>(
        reinterpret_cast<void *>(GetProcAddress(module_, "DllGetClassObject")));
    ASSERT_NE(nullptr, entry);
    ASSERT_EQ(S_OK, entry(kDocument40, __uuidof(IClassFactory),
                          reinterpret_cast<void **>(factory_.ReleaseAndGetAddressOf())));
    ASSERT_EQ(S_OK, factory_->CreateInstance(nullptr, __uuidof(IXMLDOMDocument2),
                                             reinterpret_cast<void **>(document_.ReleaseAndGetAddressOf())));
    // The process id keeps test processes running at the same time out of each other's files.
    // Tests within one process reuse the name, which works because TearDown removes the folder.
    folder_ = std::filesystem::temp_directory_path() / ("qxmsxml_" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // Both references must be gone before DllCanUnloadNow is asked, or it would report live
    // objects. Left to the members' destructors, they would be released after FreeLibrary, through
    // code that may no longer be mapped.
    document_.Reset();
    factory_.Reset();
    auto canUnload = reinterpret_cast<HRESULT(STDAPICALLTYPE *)()>(
        reinterpret_cast<void *>(GetProcAddress(module_, "DllCanUnloadNow")));
    ASSERT_NE(nullptr, canUnload);
    EXPECT_EQ(S_OK, canUnload()) << "an object of the module outlived its test";
    FreeLibrary(module_);
    std::filesystem::remove_all(folder_);
  }
  // Binary mode writes the bytes as given, without newline translation. The stream is a temporary
  // that closes at the end of its statement, so the file is complete before its path is returned.
  qx::com::WString Write(const char *name, const std::string &text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return qxtest::WindowsPathOf(folder_ / name);
  }
  VARIANT_BOOL Load(const qx::com::WString &path) {
    // Starts as true so that a failing load which forgets to write its result is noticed by the
    // tests that expect false. The HRESULT must be a success code even then: a refused file is
    // reported through the flag alone.
    VARIANT_BOOL loaded = VARIANT_TRUE;
    EXPECT_TRUE(SUCCEEDED(document_->load(qx::com::Variant::Text(path.c_str()), &loaded)));
    return loaded;
  }
  // Turns off all three settings, so that a load finishes before it returns and a document type is
  // neither resolved nor validated.
  void Quiet() {
    ASSERT_EQ(S_OK, document_->put_async(VARIANT_FALSE));
    ASSERT_EQ(S_OK, document_->put_resolveExternals(VARIANT_FALSE));
    ASSERT_EQ(S_OK, document_->put_validateOnParse(VARIANT_FALSE));
  }
  // Gives one entry per selected node, in the order of the node list, so a node without the
  // attribute still holds its place in the result.
  std::vector<std::string> Values(const OLECHAR *query) {
    std::vector<std::string> values;
    ComPtr<IXMLDOMNodeList> nodes;
    EXPECT_EQ(S_OK, document_->selectNodes(Bstr(query).Get(), nodes.ReleaseAndGetAddressOf()));
    LONG count = 0;
    EXPECT_EQ(S_OK, nodes->get_length(&count));
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IXMLDOMNode> node, value;
      ComPtr<IXMLDOMNamedNodeMap> attributes;
      EXPECT_EQ(S_OK, nodes->get_item(i, node.ReleaseAndGetAddressOf()));
      EXPECT_EQ(S_OK, node->get_attributes(attributes.ReleaseAndGetAddressOf()));
      // Compared with S_OK rather than tested with SUCCEEDED, because a missing attribute is
      // answered with S_FALSE, which also counts as success and comes with no node to read.
      if (attributes->getNamedItem(Bstr(OLESTR("Value")).Get(), value.ReleaseAndGetAddressOf()) != S_OK) {
        values.push_back("(none)");
        continue;
      }
      Bstr text;
      EXPECT_EQ(S_OK, value->get_text(text.Out()));
      values.push_back(qx::com::ToUtf8(text.Get()));
    }
    return values;
  }

  HMODULE module_ = nullptr;
  ComPtr<IClassFactory> factory_;
  ComPtr<IXMLDOMDocument2> document_;
  std::filesystem::path folder_;
};

TEST_F(MsxmlDocumentTest, AnswersOnlyTheVersion4DocumentClass) {
  auto entry = reinterpret_cast<LPFNGETCLASSOBJECT>(
      reinterpret_cast<void *>(GetProcAddress(module_, "DllGetClassObject")));
  ComPtr<IClassFactory> other;
  EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, entry(GUID_NULL, __uuidof(IClassFactory),
                                             reinterpret_cast<void **>(other.ReleaseAndGetAddressOf())));
  // The object made as IXMLDOMDocument2 must also answer for the older document interface and for
  // the plain node interface.
  ComPtr<IXMLDOMDocument> first;
  EXPECT_EQ(S_OK, document_.As(&first));
  ComPtr<IXMLDOMNode> node;
  EXPECT_EQ(S_OK, document_.As(&node));
}

TEST_F(MsxmlDocumentTest, StartsAsVersion4DoesAndKeepsItsSettings) {
  VARIANT_BOOL on = VARIANT_FALSE;
  EXPECT_EQ(S_OK, document_->get_async(&on));
  EXPECT_EQ(VARIANT_TRUE, on);
  EXPECT_EQ(S_OK, document_->get_resolveExternals(&on));
  EXPECT_EQ(VARIANT_TRUE, on);
  EXPECT_EQ(S_OK, document_->get_validateOnParse(&on));
  EXPECT_EQ(VARIANT_TRUE, on);
  Quiet();
  EXPECT_EQ(S_OK, document_->get_resolveExternals(&on));
  EXPECT_EQ(VARIANT_FALSE, on);
  EXPECT_EQ(S_OK, document_->get_validateOnParse(&on));
  EXPECT_EQ(VARIANT_FALSE, on);
}

TEST_F(MsxmlDocumentTest, SelectsNodesAnywhereAndReadsTheirAttributes) {
  Quiet();
  ASSERT_EQ(VARIANT_TRUE, Load(Write("a.xml",
                                     "<R><XapUris><XapUri Value=\"a&amp;b\"/><XapUri/></XapUris>"
                                     "<X><XapUris><XapUri Value=\"c\"/></XapUris></X></R>")));
  // The query finds XapUris both directly under R and deeper under X. The escaped ampersand is
  // read back as a plain one, and the element without the attribute gives "(none)".
  EXPECT_EQ((std::vector<std::string>{"a&b", "(none)", "c"}), Values(OLESTR("//XapUris/XapUri")));
  Bstr xml;
  EXPECT_EQ(S_OK, document_->get_xml(xml.Out()));
  // Serializing escapes the ampersand again and ends the text with a line break that the file did
  // not have.
  EXPECT_EQ(
      "<R><XapUris><XapUri Value=\"a&amp;b\"/><XapUri/></XapUris><X><XapUris><XapUri "
      "Value=\"c\"/></XapUris></X></R>\r\n",
      qx::com::ToUtf8(xml.Get()));
  ComPtr<IXMLDOMNodeList> nodes;
  EXPECT_EQ(E_FAIL, document_->selectNodes(Bstr(OLESTR("//[")).Get(), nodes.ReleaseAndGetAddressOf()));
}

TEST_F(MsxmlDocumentTest, AnAsynchronousLoadIsOnlyBegunAndLeavesTheDocumentEmpty) {
  const qx::com::WString good = Write("good.xml", "<R/>");
  // Only these two settings are turned off; async keeps its starting value of true, which is what
  // the first load depends on.
  ASSERT_EQ(S_OK, document_->put_resolveExternals(VARIANT_FALSE));
  ASSERT_EQ(S_OK, document_->put_validateOnParse(VARIANT_FALSE));
  LONG state = 0;
  Bstr xml;

  EXPECT_EQ(VARIANT_FALSE, Load(good));
  EXPECT_EQ(S_OK, document_->get_readyState(&state));
  EXPECT_EQ(1, state) << "loading";
  EXPECT_EQ(S_OK, document_->get_xml(xml.Out()));
  EXPECT_EQ(0u, xml.Length());

  // The same document then loads the same file synchronously, so an asynchronous load that was
  // only begun does not block a later one.
  ASSERT_EQ(S_OK, document_->put_async(VARIANT_FALSE));
  EXPECT_EQ(VARIANT_TRUE, Load(good));
  EXPECT_EQ(S_OK, document_->get_readyState(&state));
  EXPECT_EQ(4, state) << "complete";
}

TEST_F(MsxmlDocumentTest, WhatCannotBeLoadedLeavesAnEmptyDocument) {
  Quiet();
  // A successful load comes first, so that the malformed case proves that a failure discards the
  // earlier content instead of finding the document already empty.
  ASSERT_EQ(VARIANT_TRUE, Load(Write("good.xml", "<R/>")));
  const struct {
    const char *what;
    qx::com::WString path;
  } cases[] = {
      {"malformed", Write("bad.xml", "<R><Open></R>")},
      {"missing", qxtest::WindowsPathOf(folder_ / "missing.xml")},
      {"a web address", OLESTR("http://127.0.0.1:9/a.xml")},
      {"a file address", OLESTR("file:///etc/hostname")},
      {"no name", OLESTR("")},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(VARIANT_FALSE, Load(c.path)) << c.what;
    Bstr xml;
    EXPECT_EQ(S_OK, document_->get_xml(xml.Out())) << c.what;
    EXPECT_EQ(0u, xml.Length()) << c.what;
  }
}

TEST_F(MsxmlDocumentTest, ADocumentTypeLoadsOnlyWhenNeitherValidationNorResolutionIsAsked) {
  const qx::com::WString internal = Write("internal.xml", "<!DOCTYPE R [<!ELEMENT R EMPTY>]><R/>");
  const qx::com::WString external = Write("external.xml", "<!DOCTYPE R SYSTEM \"r.dtd\"><R/>");
  // The external definition really exists beside the document, so a refusal below cannot be put
  // down to a missing file.
  Write("r.dtd", "<!ELEMENT R EMPTY>");
  ASSERT_EQ(S_OK, document_->put_async(VARIANT_FALSE));
  // Validation is not done here: asked for, it refuses any document type.
  EXPECT_EQ(VARIANT_FALSE, Load(internal));
  ASSERT_EQ(S_OK, document_->put_validateOnParse(VARIANT_FALSE));
  EXPECT_EQ(VARIANT_TRUE, Load(internal));
  // Nothing outside the file is read: asked to, it refuses.
  EXPECT_EQ(VARIANT_FALSE, Load(external));
  ASSERT_EQ(S_OK, document_->put_resolveExternals(VARIANT_FALSE));
  EXPECT_EQ(VARIANT_TRUE, Load(external));
}

}  // namespace
