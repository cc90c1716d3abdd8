// Syntax: elements linked into paths the way the library links them, their
// text under each rendering scheme, the schemes and the current one.
#include <gmock/gmock.h>

#include "host/syntax/rendering_scheme.h"
#include "host/text/bstr_text.h"
#include "host_test.h"
#include "qxcom/bstr.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::WString;

// Builds syntax elements through the host, links them through the COM interface and compares the
// text the service renders from them. The service is fetched once per test into syntax_, which
// Render uses, so a test may call Render at any point after SetUp. Render pairs the result code
// with the text, which lets one comparison check both.
class SyntaxTest : public HostTest {
 protected:
  void SetUp() override { syntax_ = Service<IqxSyntaxService>(); }
  void TearDown() override {
    // Released before the base class tears down, so this fixture no longer holds a service
    // reference while HostTest does its own cleanup.
    syntax_.Reset();
    HostTest::TearDown();
  }

  ComPtr<IqxSyntaxElement> Element(SyntaxStep step) { return host().Syntax().MakeElement(std::move(step)); }

  // The text of a syntax object, or the failure.
  std::pair<HRESULT, WString> Render(const GUID &scheme, IUnknown *syntax) {
    Bstr text;
    // The queried pointer is a temporary that lives until the end of this full expression, so the
    // object stays referenced for the whole RenderText call.
    const HRESULT hr =
        syntax_->RenderText(scheme, ComPtr<IUnknown>(syntax).Query<IqxSyntaxObject>().Get(), text.Out());
    return {hr, TextOf(text.Get())};
  }

  ComPtr<IqxSyntaxService> syntax_;
};

TEST_F(SyntaxTest, APathLinkedFromTheObjectUpRendersFromTheRootDown) {
  auto root = Element({OLESTR("host"), {}});
  auto browser = Element({OLESTR("browser"), {WString(OLESTR("chrome"))}});
  // The text holds both a single and a double quote, so each scheme has to escape one of them and
  // leave the other alone.
  auto page = Element({OLESTR("page"), {WString(OLESTR("http://shop/it's \"new\""))}});
  // The number 0 must come out without quotes, and the backslash shows which scheme doubles it.
  auto panel = Element({OLESTR("panel"), {0, WString(OLESTR("a\\b"))}});
  // As the library builds the path: each element gets the next one up as its parent step.
  EXPECT_EQ(S_OK, panel->SetParentStep(page.Get()));
  EXPECT_EQ(S_OK, page->SetParentStep(browser.Get()));
  EXPECT_EQ(S_OK, browser->SetParentStep(root.Get()));

  // The same four elements are rendered under each scheme. JavaScript writes an inner double quote
  // as \" and doubles the backslash; VBScript doubles the double quote and keeps the backslash;
  // DelphiScript quotes with single quotes and doubles those. GUID_NULL has to give the same text
  // as JavaScript.
  const struct {
    GUID scheme;
    const OLECHAR *text;
  } cases[] = {
      {kJavaScriptScheme,
       OLESTR("host.browser(\"chrome\").page(\"http://shop/it's \\\"new\\\"\").panel(0, \"a\\\\b\")")},
      {kVBScriptScheme,
       OLESTR("host.browser(\"chrome\").page(\"http://shop/it's \"\"new\"\"\").panel(0, \"a\\b\")")},
      {kDelphiScriptScheme,
       OLESTR("host.browser('chrome').page('http://shop/it''s \"new\"').panel(0, 'a\\b')")},
      {GUID_NULL,
       OLESTR("host.browser(\"chrome\").page(\"http://shop/it's \\\"new\\\"\").panel(0, \"a\\\\b\")")},
  };
  for (const auto &c : cases) EXPECT_EQ(std::make_pair(S_OK, WString(c.text)), Render(c.scheme, panel.Get()));
  // Rendering starts at the element passed in and follows its parents only, so page and panel,
  // which lie below browser, don't appear.
  EXPECT_EQ(std::make_pair(S_OK, WString(OLESTR("host.browser(\"chrome\")"))),
            Render(kJavaScriptScheme, browser.Get()));
}

TEST_F(SyntaxTest, LinksThatWouldLoopOrObjectsNotTheHostsAreRefused) {
  auto a = Element({OLESTR("A"), {}});
  auto b = Element({OLESTR("B"), {}});
  EXPECT_EQ(S_OK, b->SetParentStep(a.Get()));
  // b already has a as its parent, so making b the parent of a would close a ring, and a walk up
  // the parents would never end.
  EXPECT_EQ(E_INVALIDARG, a->SetParentStep(b.Get()));
  EXPECT_EQ(E_INVALIDARG, a->SetParentStep(a.Get()));
  // The refused links must leave the existing one as it was: b still renders as A.B.
  EXPECT_EQ(std::make_pair(S_OK, WString(OLESTR("A.B"))), Render(kJavaScriptScheme, b.Get()));

  EXPECT_EQ(E_INVALIDARG, Render(GUID{0x1, 0x2, 0x3, {}}, b.Get()).first) << "unknown scheme";
  Bstr text;
  // A missing syntax object is an invalid argument, while a missing place for the text, tested
  // next with a valid object, is E_POINTER.
  EXPECT_EQ(E_INVALIDARG, syntax_->RenderText(kJavaScriptScheme, nullptr, text.Out()));
  EXPECT_EQ(E_POINTER,
            syntax_->RenderText(kJavaScriptScheme, ComPtr<IqxSyntaxElement>(b).Query<IqxSyntaxObject>().Get(),
                                nullptr));
}

TEST_F(SyntaxTest, TheSchemesAreListedWithTheirNames) {
  LONG count = 0;
  ASSERT_EQ(S_OK, syntax_->GetSchemeCount(&count));
  std::vector<WString> names;
  // Names are reached in two steps, index to GUID and GUID to name, so the loop also shows that
  // each listed GUID is one that GetSchemeName knows.
  for (LONG index = 0; index < count; ++index) {
    GUID id{};
    Bstr name;
    ASSERT_EQ(S_OK, syntax_->GetSchemeId(index, &id));
    ASSERT_EQ(S_OK, syntax_->GetSchemeName(id, name.Out()));
    names.push_back(TextOf(name.Get()));
  }
  EXPECT_THAT(names,
              ::testing::ElementsAre(OLESTR("JavaScript"), OLESTR("VBScript"), OLESTR("DelphiScript")));
  GUID id{};
  // Valid indexes run from 0 to count - 1; with three schemes, 3 and -1 are the nearest values
  // outside.
  EXPECT_EQ(E_INVALIDARG, syntax_->GetSchemeId(count, &id));
  EXPECT_EQ(E_INVALIDARG, syntax_->GetSchemeId(-1, &id));
  Bstr name;
  // GUID_NULL has no name of its own, although RenderText accepts it as a scheme.
  EXPECT_EQ(E_INVALIDARG, syntax_->GetSchemeName(GUID_NULL, name.Out()));
}

TEST_F(SyntaxTest, TheCurrentSchemeIsJavaScriptUntilTheContextHasNone) {
  GUID current{};
  EXPECT_EQ(S_OK, syntax_->GetCurrentScheme(&current));
  EXPECT_EQ(kJavaScriptScheme, current);
  host().Syntax().SetCurrentScheme(GUID_NULL);
  // current still holds the JavaScript GUID from the call above, so the next check shows that the
  // S_FALSE answer overwrites it with GUID_NULL.
  EXPECT_EQ(S_FALSE, syntax_->GetCurrentScheme(&current));
  EXPECT_EQ(GUID_NULL, current);
}

TEST_F(SyntaxTest, CreatesEmptyElementsForTheSyntaxClassesOnly) {
  // Either class GUID has to give an object that can be linked as an element.
  for (const GUID &known : {__uuidof(IqxSyntaxElement), __uuidof(IqxSyntaxObject)}) {
    ComPtr<IUnknown> created;
    EXPECT_EQ(S_OK, syntax_->CreateObject(known, created.ReleaseAndGetAddressOf()));
    EXPECT_TRUE(created.Query<IqxSyntaxElement>());
    // An element with no name and no parent renders as empty text with S_OK, not as an error.
    EXPECT_EQ(std::make_pair(S_OK, WString()), Render(kJavaScriptScheme, created.Get()));
  }
  ComPtr<IUnknown> created;
  EXPECT_EQ(REGDB_E_CLASSNOTREG,
            syntax_->CreateObject(GUID{0x4, 0x4, 0x4, {}}, created.ReleaseAndGetAddressOf()));
  EXPECT_FALSE(created);
}

TEST_F(SyntaxTest, NodesCarryTheirStepAndOwnSyntaxAsObjectProperties) {
  Node &node = host().AddNode({.name = "button",
                               .step = SyntaxStep{OLESTR("Button"), {WString(OLESTR("OK"))}},
                               .ownSyntax = SyntaxStep{OLESTR("okButton"), {}}});
  // One node carries two different steps, so a mix-up of the two properties would show in the
  // rendered text.
  for (const auto &[property, text] : {std::pair{kSyntaxElementProperty, OLESTR("Button(\"OK\")")},
                                       std::pair{kOwnSyntaxProperty, OLESTR("okButton")}}) {
    qx::com::Variant value;
    ASSERT_EQ(S_OK, ComPtr<IqxNode>(&node)->GetProperty(property, value.Out()));
    // The library converts it to an object reference either way.
    qx::com::Variant unknown;
    // The conversion goes into a second variant so that the type of the original can still be
    // checked on the next line.
    ASSERT_EQ(S_OK, VariantChangeType(&unknown, &value, 0, VT_UNKNOWN));
    ASSERT_EQ(VT_DISPATCH, value.vt);
    EXPECT_EQ(std::make_pair(S_OK, WString(text)), Render(kJavaScriptScheme, unknown.punkVal));
  }
}

}  // namespace
}  // namespace qx::host::testing
