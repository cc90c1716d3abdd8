// The page's DOM through the proxies: members read, written and called,
// values converted both ways, one proxy per element, and the standard
// answers to a wrong call.
#include "chromium_test.h"
#include "qxcom/utf8.h"

namespace qx::host::engine::testing {
namespace {

// The tests rely on this markup's starting state: Banana is selected at index 1, the gift box is
// checked, and the note holds a nested tag and a data attribute that looks like a number.
constexpr const char *kForm = R"(<!DOCTYPE html><html><body>
<select id="tea"><option>Apple</option><option selected>Banana</option><option disabled>Cherry</option></select>
<input id="quantity" maxlength="3" value="12">
<input id="gift" type="checkbox" checked>
<p id="note" data-size="2.5">Fresh <b>tea</b></p>
</body></html>)";

TEST_F(ChromiumTest, MembersAnswerWithTheirTypes) {
  Load(kForm);
  const ComPtr<IDispatch> tea = Element(u"tea");
  struct Case {
    const char16_t *member;
    VARTYPE type;
    const char16_t *text;
  };
  // Each type is compared as well as its text, because the text alone can't tell a number 1 from a
  // string "1". An unset handler such as onchange comes back as VT_NULL, which TextOf renders as
  // "<no text>".
  const Case cases[] = {
      {u"tagName", VT_BSTR, u"SELECT"},     {u"selectedIndex", VT_I4, u"1"},
      {u"multiple", VT_BOOL, u"False"},     {u"value", VT_BSTR, u"Banana"},
      {u"onchange", VT_NULL, u"<no text>"}, {u"length", VT_I4, u"3"},
  };
  for (const Case &c : cases) {
    const Variant value = Get(tea.Get(), c.member);
    EXPECT_EQ(c.type, value.vt) << qx::com::ToUtf8(c.member);
    EXPECT_EQ(WString(c.text), TextOf(value)) << qx::com::ToUtf8(c.member);
  }
  // innerText joins the text across the nested b element, so the markup itself must not show up in
  // the answer.
  const Variant note = Get(Element(u"note").Get(), u"innerText");
  EXPECT_EQ(u"Fresh tea", TextOf(note));
}

TEST_F(ChromiumTest, WritesAndCallsReachThePage) {
  Load(kForm);
  const ComPtr<IDispatch> tea = Element(u"tea");
  // Index 0 is Apple while the page starts on Banana, so reading Apple back through value shows
  // that the write changed the select itself.
  Put(tea.Get(), u"selectedIndex", Variant::Int(0));
  EXPECT_EQ(u"Apple", TextOf(Get(tea.Get(), u"value")));
  // An attribute is a string in the DOM, so the expected answer is the text 2.5.
  EXPECT_EQ(u"2.5", TextOf(Call(Element(u"note").Get(), u"getAttribute", {Variant::Text(u"data-size")})));
  // A number that is not whole stays a double; whole ones come back as VT_I4.
  const ComPtr<IDispatch> window = ObjectOf(Get(page_->Document().Get(), u"defaultView"));
  ASSERT_TRUE(window);
  const ComPtr<IDispatch> math = ObjectOf(Get(window.Get(), u"Math"));
  ASSERT_TRUE(math);
  const Variant larger = Call(math.Get(), u"max", {Variant::Double(2.5), Variant::Int(1)});
  EXPECT_EQ(VT_R8, larger.vt);
  EXPECT_EQ(2.5, larger.dblVal);
  // The result's type follows its value, not the arguments: max(21, 1.5) is 21, which is whole, so
  // it is VT_I4 although one argument was a double.
  EXPECT_EQ(VT_I4, Call(math.Get(), u"max", {Variant::Int(21), Variant::Double(1.5)}).vt);
  // The box starts checked, so reading false afterwards can only come from this write.
  Put(Element(u"gift").Get(), u"checked", Variant::Bool(false));
  EXPECT_EQ(VARIANT_FALSE, Get(Element(u"gift").Get(), u"checked").boolVal);
}

TEST_F(ChromiumTest, AnElementHasOneProxyWhileHeld) {
  Load(kForm);
  const ComPtr<IDispatch> tea = Element(u"tea");
  const ComPtr<IDispatch> options = ObjectOf(Get(tea.Get(), u"options"));
  ASSERT_TRUE(options);
  const ComPtr<IDispatch> second = ObjectOf(Call(options.Get(), u"item", {Variant::Int(1)}));
  ASSERT_TRUE(second);
  EXPECT_EQ(u"Banana", TextOf(Get(second.Get(), u"text")));
  const ComPtr<IDispatch> parent = ObjectOf(Get(second.Get(), u"parentElement"));
  // Compares pointers, not contents: tea is still held here, so reaching the select by way of its
  // option must lead back to the same proxy.
  EXPECT_EQ(tea.Get(), parent.Get());
  // The element the page answers is the proxy already held.
  const ComPtr<IDispatch> document = page_->Document();
  const ComPtr<IDispatch> found = ObjectOf(Call(document.Get(), u"getElementById", {Variant::Text(u"tea")}));
  EXPECT_EQ(tea.Get(), found.Get());
  // And an element is given to the page as that element.
  EXPECT_EQ(VARIANT_TRUE, Call(tea.Get(), u"contains", {Variant::Dispatch(second.Get())}).boolVal);
  // The reverse question must be false, since an option doesn't contain its select; an answer of
  // true to everything would fail here.
  EXPECT_EQ(VARIANT_FALSE, Call(second.Get(), u"contains", {Variant::Dispatch(tea.Get())}).boolVal);
}

TEST_F(ChromiumTest, WrongCallsGetTheStandardAnswers) {
  Load(kForm);
  const ComPtr<IDispatch> tea = Element(u"tea");
  Variant ignored;
  // The three checks differ in what is wrong: a name the element lacks, a method read as a
  // property, and a property called as a method.
  EXPECT_EQ(DISP_E_UNKNOWNNAME, CallByName(tea.Get(), u"noSuchMember", DISPATCH_PROPERTYGET, {}, &ignored));
  EXPECT_EQ(DISP_E_MEMBERNOTFOUND, CallByName(tea.Get(), u"focus", DISPATCH_PROPERTYGET, {}, &ignored));
  EXPECT_EQ(DISP_E_MEMBERNOTFOUND, CallByName(tea.Get(), u"tagName", DISPATCH_METHOD, {}, &ignored));
  // A call the page throws at.
  EXPECT_EQ(DISP_E_EXCEPTION, CallByName(page_->Document().Get(), u"querySelector", DISPATCH_METHOD,
                                         {Variant::Text(u"!!")}, &ignored));
}

}  // namespace
}  // namespace qx::host::engine::testing
