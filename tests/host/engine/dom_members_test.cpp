// The DOM members through IDispatch, as a script or the library reads them,
// and the standard answers to calls made the wrong way.
#include <set>

#include "engine_test.h"

namespace qx::host::engine::testing {
namespace {

// Adds nothing to the base class; it gives these tests a suite name of their own.
class DomMembersTest : public EngineTest {};

TEST_F(DomMembersTest, ElementsAnswerTheirMembers) {
  Load();
  struct Case {
    const char16_t *element;
    const char16_t *member;
    // The value as TextOf converts it, so one table can hold strings, numbers and booleans: 5
    // reads as "5" and VARIANT_TRUE as "True". The variant's own type is not checked here.
    const char16_t *expected;
  };
  // Some answers stand for the absence of something: a selectedIndex of -1 is no selection, a
  // maxLength of -1 no limit, and a clientWidth of 0 is what an inline link gives.
  const Case cases[] = {
      {u"plant", u"tagName", u"SELECT"},
      {u"plant", u"type", u"select-one"},
      {u"plant", u"size", u"0"},
      {u"plant", u"multiple", u"False"},
      {u"plant", u"selectedIndex", u"1"},
      {u"plant", u"value", u"tulip"},
      {u"plant", u"length", u"5"},
      {u"plant", u"OleValue", u"tulip"},
      {u"plant", u"name", u"plant"},
      {u"plant", u"clientLeft", u"1"},
      {u"tools", u"size", u"4"},
      {u"tools", u"selectedIndex", u"-1"},
      {u"seeds", u"type", u"select-multiple"},
      {u"seeds", u"multiple", u"True"},
      {u"customer", u"tagName", u"INPUT"},
      {u"customer", u"type", u"text"},
      {u"customer", u"maxLength", u"8"},
      {u"customer", u"value", u""},
      {u"code", u"type", u"text"},
      {u"code", u"value", u"AB"},
      {u"code", u"maxLength", u"3"},
      {u"secret", u"type", u"password"},
      {u"secret", u"maxLength", u"-1"},
      {u"fixed", u"readOnly", u"True"},
      {u"code", u"readOnly", u"False"},
      {u"gift", u"type", u"checkbox"},
      {u"gift", u"checked", u"False"},
      {u"news", u"checked", u"True"},
      {u"post", u"checked", u"True"},
      {u"pickup", u"disabled", u"True"},
      {u"buy", u"tagName", u"BUTTON"},
      {u"buy", u"type", u"submit"},
      {u"buy", u"innerText", u"Buy now"},
      {u"reset", u"type", u"reset"},
      {u"help", u"tagName", u"A"},
      {u"help", u"href", u"help.html"},
      {u"help", u"clientWidth", u"0"},
      {u"order", u"tagName", u"FORM"},
  };
  for (const Case &c : cases) {
    // Copies each char16_t into a char for the trace, such as plant.tagName. This works because
    // the names in the table are plain ASCII.
    SCOPED_TRACE(std::string(c.element, c.element + std::char_traits<char16_t>::length(c.element)) + "." +
                 std::string(c.member, c.member + std::char_traits<char16_t>::length(c.member)));
    EXPECT_EQ(WString(c.expected), TextOf(Get(Element(c.element).Get(), c.member)));
  }
}

TEST_F(DomMembersTest, OptionsRectanglesAndDocument) {
  Load();
  ComPtr<IDispatch> plant = Element(u"plant");
  ComPtr<IDispatch> options = ObjectOf(Get(plant.Get(), u"options"));
  EXPECT_EQ(5, Get(options.Get(), u"length").lVal);
  EXPECT_EQ(1, Get(options.Get(), u"selectedIndex").lVal);
  // Indexes start at 0, so 2 is the third option and 5 is one past the last. Asking for 5 still
  // succeeds with S_OK, as Call expects, and only the object is missing.
  ComPtr<IDispatch> lily = ObjectOf(Call(options.Get(), u"item", {Variant::Int(2)}));
  EXPECT_EQ(u"Lily", TextOf(Get(lily.Get(), u"text")));
  EXPECT_EQ(u"True", TextOf(Get(lily.Get(), u"disabled")));
  EXPECT_EQ(2, Get(lily.Get(), u"index").lVal);
  EXPECT_FALSE(ObjectOf(Call(options.Get(), u"item", {Variant::Int(5)}))) << "nothing past the end";

  // Written on the select, read on the options, and the other way round.
  Put(plant.Get(), u"selectedIndex", Variant::Int(3));
  // Both objects must look at one selection. A copy kept in either would show the old index here
  // or the old value after the second write.
  EXPECT_EQ(3, Get(options.Get(), u"selectedIndex").lVal);
  Put(options.Get(), u"selectedIndex", Variant::Int(0));
  EXPECT_EQ(u"rose", TextOf(Get(plant.Get(), u"value")));

  ComPtr<IDispatch> rect = ObjectOf(Call(plant.Get(), u"getBoundingClientRect"));
  const Rect box = BoxOf(u"plant");
  // The rectangle answers doubles, read through dblVal, while clientWidth below is a whole number
  // in lVal. Reading the wrong member of the variant would give a meaningless number.
  EXPECT_EQ(box.left, Get(rect.Get(), u"left").dblVal);
  EXPECT_EQ(box.bottom, Get(rect.Get(), u"bottom").dblVal);
  EXPECT_EQ(box.Width(), Get(rect.Get(), u"width").dblVal);
  EXPECT_EQ(box.Height(), Get(rect.Get(), u"height").dblVal);
  // The border takes one pixel on each side, in line with a clientLeft of 1, so the client width
  // is the box width less 2.
  EXPECT_EQ(box.Width() - 2, Get(plant.Get(), u"clientWidth").lVal);

  ComPtr<IDispatch> document = ObjectOf(Get(plant.Get(), u"ownerDocument"));
  EXPECT_EQ(u"Garden shop", TextOf(Get(document.Get(), u"title")));
  const Point centre = CentreOf(u"plant");
  // Compares interface pointers, so the hit test must hand out the very object that getElementById
  // gave, not a second one for the same element.
  EXPECT_EQ(plant, ObjectOf(Call(document.Get(), u"elementFromPoint",
                                 {Variant::Int(centre.x), Variant::Int(centre.y)})));
  EXPECT_FALSE(ObjectOf(Call(document.Get(), u"elementFromPoint", {Variant::Int(-1), Variant::Int(5)})))
      << "nothing outside the view";
  // IdOf depends on this rule: it finds an element's id by comparing pointers with those in the
  // element list.
  EXPECT_EQ(plant, Element(u"plant")) << "one object per element";
}

TEST_F(DomMembersTest, ElementsComeParentsFirstWithTheirObjects) {
  Load();
  const std::vector<ElementEntry> elements = page().Elements();
  ASSERT_FALSE(elements.empty());
  // The list starts with the root, the HTML element, which has no parent.
  EXPECT_EQ(kNoElement, elements[0].parent);
  EXPECT_EQ(u"HTML", TextOf(Get(elements[0].object.Get(), u"tagName")));
  std::set<ElementId> seen;
  for (const ElementEntry &entry : elements) {
    // An element's id joins the set only after its own check, so a parent must have come earlier
    // in the list, and an element naming itself as parent would fail. A reader can thus build the
    // tree in one pass.
    EXPECT_TRUE(entry.parent == kNoElement || seen.count(entry.parent)) << "element " << entry.id;
    seen.insert(entry.id);
    const ComPtr<IDispatch> parent = ObjectOf(Get(entry.object.Get(), u"parentElement"));
    // The list and the DOM must agree on which elements have no parent: parentElement is null
    // exactly where the entry says kNoElement.
    EXPECT_EQ(entry.parent == kNoElement, !parent);
  }
  const Rect body = BoxOf(u"order");
  EXPECT_EQ(8, body.left) << "inside the body's margin";
  // The form fills the body, which leaves 8 pixels free on either side of a view 800 wide, so it
  // runs from 8 to 792.
  EXPECT_EQ(800 - 8, body.right);
}

TEST_F(DomMembersTest, OnlyPrestoWindowsHaveOpera) {
  for (const auto &[flavour, hasOpera] :
       {std::pair(Flavour::kPrestoOpera, true), std::pair(Flavour::kChromiumOpera, false),
        std::pair(Flavour::kChrome, false), std::pair(Flavour::kSafari, false)}) {
    // The flavour is an option of loading, so each one needs a page of its own.
    Load("shop.html", flavour);
    ComPtr<IDispatch> window =
        ObjectOf(Get(ObjectOf(Get(Element(u"plant").Get(), u"ownerDocument")).Get(), u"defaultView"));
    // GetIDsOfNames takes a pointer to non-const text but only reads the name, which makes the
    // cast harmless for a literal.
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"opera")};
    DISPID id = 0;
    // The name lookup alone decides, as a script testing for window.opera would see it; the member
    // is not read.
    EXPECT_EQ(hasOpera ? S_OK : DISP_E_UNKNOWNNAME, window->GetIDsOfNames(IID_NULL, names, 1, 0, &id));
  }
}

TEST_F(DomMembersTest, WrongCallsAnswerTheStandardCodes) {
  Load();
  ComPtr<IDispatch> plant = Element(u"plant");
  ComPtr<IDispatch> options = ObjectOf(Get(plant.Get(), u"options"));
  struct Case {
    const char *what;
    // A borrowed pointer: plant and options above hold the references for as long as the table is
    // in use.
    IDispatch *object;
    const char16_t *member;
    WORD flags;
    std::vector<Variant> args;
    HRESULT expected;
  };
  // The cases follow a call through its stages: first the name, then whether the member allows
  // this kind of access, then the number of arguments and last their types. The final case
  // succeeds, because a caller that cannot tell a property from a method sets both flags and
  // either may answer.
  const Case cases[] = {
      {"names are case-sensitive", plant.Get(), u"TagName", DISPATCH_PROPERTYGET, {}, DISP_E_UNKNOWNNAME},
      {"an unknown name", plant.Get(), u"noSuchMember", DISPATCH_PROPERTYGET, {}, DISP_E_UNKNOWNNAME},
      {"a member of another kind of element",
       plant.Get(),
       u"checked",
       DISPATCH_PROPERTYGET,
       {},
       DISP_E_UNKNOWNNAME},
      {"a method read as a property", plant.Get(), u"focus", DISPATCH_PROPERTYGET, {}, DISP_E_MEMBERNOTFOUND},
      {"a property called as a method", plant.Get(), u"tagName", DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
      {"a read-only property written",
       plant.Get(),
       u"tagName",
       DISPATCH_PROPERTYPUT,
       {Variant::Text(u"X")},
       DISP_E_MEMBERNOTFOUND},
      {"a property read with an argument",
       plant.Get(),
       u"tagName",
       DISPATCH_PROPERTYGET,
       {Variant::Int(1)},
       DISP_E_BADPARAMCOUNT},
      {"a method without its argument", options.Get(), u"item", DISPATCH_METHOD, {}, DISP_E_BADPARAMCOUNT},
      {"an argument of the wrong type",
       options.Get(),
       u"item",
       DISPATCH_METHOD,
       {Variant::Text(u"x")},
       DISP_E_TYPEMISMATCH},
      {"a value of the wrong type",
       plant.Get(),
       u"selectedIndex",
       DISPATCH_PROPERTYPUT,
       {Variant::Text(u"x")},
       DISP_E_TYPEMISMATCH},
      {"a property read and called as VB does",
       plant.Get(),
       u"tagName",
       DISPATCH_METHOD | DISPATCH_PROPERTYGET,
       {},
       S_OK},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Variant result;
    // CallByName returns the first failure, so an unknown name is reported by GetIDsOfNames and
    // the other codes come from Invoke.
    EXPECT_EQ(c.expected, CallByName(c.object, c.member, c.flags, c.args, &result));
  }

  // A put needs its named argument; an unknown DISPID is no member.
  LPOLESTR names[] = {const_cast<LPOLESTR>(u"selectedIndex")};
  DISPID id = 0;
  ASSERT_EQ(S_OK, plant->GetIDsOfNames(IID_NULL, names, 1, 0, &id));
  Variant value = Variant::Int(1);
  // One argument and no named ones. CallByName would add DISPID_PROPERTYPUT by itself, so this
  // call has to be built by hand.
  DISPPARAMS unnamed{&value, nullptr, 1, 0};
  EXPECT_EQ(DISP_E_PARAMNOTFOUND,
            plant->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &unnamed, nullptr, nullptr, nullptr));
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXPECT_EQ(DISP_E_MEMBERNOTFOUND,
            plant->Invoke(4242, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr));
  UINT argument = 99;
  // A null result is allowed: CallByName then passes a variant of its own.
  EXPECT_EQ(DISP_E_TYPEMISMATCH,
            CallByName(options.Get(), u"item", DISPATCH_METHOD, {Variant::Text(u"x")}, nullptr, &argument));
  // Invoke counts arguments in the order of the DISPPARAMS array, which is last first. With a
  // single argument the index is 0 either way.
  EXPECT_EQ(0u, argument) << "the index of the bad argument";
}

}  // namespace
}  // namespace qx::host::engine::testing
