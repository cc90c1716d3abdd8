// The type infos of the test library: both halves of a dual interface, the
// vtable layout in this process's units, inheritance, parameters, names and
// documentation, and the other kinds of type.
#include <vector>

#include "typelib_fixture.h"
#include "qxcom/wstring.h"
#include "qxtest/wine.h"

namespace typelib_test {
namespace {

// Fixture with the library and its two dual interfaces, as TypeInfoOf returns them: the dispatch
// halves. Tests that need the vtable view go through InterfaceHalfOf. The helpers use EXPECT, so a
// failed query is recorded but does not end the test by itself.
class TypeInfoTest : public ::testing::Test {
 protected:
  // MEMBERID_NIL asks for the name of the type itself instead of one of its members. The caller
  // owns the BSTR, so it is turned into a WString before it is freed.
  static qx::com::WString NameOf(ITypeInfo *info, MEMBERID memid = MEMBERID_NIL) {
    BSTR name = nullptr;
    EXPECT_EQ(S_OK, info->GetDocumentation(memid, &name, nullptr, nullptr, nullptr));
    qx::com::WString text = Text(name);
    SysFreeString(name);
    return text;
  }
  // Takes two steps, because a type info answers only a reference handle for a base or implemented
  // type. That handle has a meaning only for the info that gave it, so the same info must resolve
  // it.
  static ComPtr<ITypeInfo> ImplType(ITypeInfo *info, UINT index) {
    HREFTYPE ref = 0;
    ComPtr<ITypeInfo> target;
    EXPECT_EQ(S_OK, info->GetRefTypeOfImplType(index, &ref));
    EXPECT_EQ(S_OK, info->GetRefTypeInfo(ref, target.GetAddressOf()));
    return target;
  }
  static TYPEATTR Attr(ITypeInfo *info) {
    TYPEATTR *attr = nullptr;
    EXPECT_EQ(S_OK, info->GetTypeAttr(&attr));
    // Copied before the release, after which attr may no longer be read. The copy is shallow: its
    // plain fields stay usable, but pointers inside it do not.
    const TYPEATTR copy = *attr;
    info->ReleaseTypeAttr(attr);
    return copy;
  }
  // The function with this member id and kind, as the view describes it.
  static const FUNCDESC *Func(ITypeInfo *info, MEMBERID memid, INVOKEKIND kind = INVOKE_FUNC) {
    // Has no count to stop at: the first index past the end makes GetFuncDesc fail, and null then
    // means not found. The kind matters because the getter and setter of a property share one
    // member id, as 1 does here.
    for (UINT i = 0;; ++i) {
      FUNCDESC *desc = nullptr;
      if (info->GetFuncDesc(i, &desc) != S_OK) return nullptr;
      if (desc->memid == memid && desc->invkind == kind) return desc;
    }
  }

  // Declared first because both type infos below are looked up in it during initialisation.
  ComPtr<ITypeLib> library_ = LoadTestLibrary();
  ComPtr<ITypeInfo> calculator_ = TypeInfoOf(library_.Get(), __uuidof(ICalculator));
  ComPtr<ITypeInfo> scientific_ = TypeInfoOf(library_.Get(), __uuidof(IScientificCalculator));
};

// One GUID has two descriptions: the dispatch half for callers of Invoke, and the interface half
// for callers of the vtable. The test checks where they differ and that each leads to the other.
TEST_F(TypeInfoTest, DualInterfaceAnswersADispatchHalfAndAnInterfaceHalf) {
  const TYPEATTR dispatch = Attr(calculator_.Get());
  EXPECT_EQ(TKIND_DISPATCH, dispatch.typekind);
  EXPECT_TRUE(dispatch.wTypeFlags & TYPEFLAG_FDUAL);
  EXPECT_EQ(3 + 4 + 8, dispatch.cFuncs);  // IUnknown's, IDispatch's, its own
  // Only the seven slots of IDispatch, 3 from IUnknown and 4 of its own, although the half lists
  // 15 functions: its callers reach the members through Invoke.
  EXPECT_EQ(7 * sizeof(void *), dispatch.cbSizeVft);
  EXPECT_EQ(OLESTR("IDispatch"), NameOf(ImplType(calculator_.Get(), 0).Get()));

  ComPtr<ITypeInfo> vtable = InterfaceHalfOf(calculator_.Get());
  const TYPEATTR half = Attr(vtable.Get());
  EXPECT_EQ(TKIND_INTERFACE, half.typekind);
  EXPECT_EQ(__uuidof(ICalculator), half.guid);
  // The interface half lists only what ICalculator declares. Inherited functions are found through
  // its base, yet their slots do count in the size below: 7 + 8 = 15.
  EXPECT_EQ(8, half.cFuncs);
  // The library is written for 32-bit processes. Wine gives the size as its
  // file holds it, in 4-byte slots, though it gives each function's offset
  // in this process's; in a 32-bit process the two agree.
  EXPECT_EQ(qxtest::WindowsOrWine<std::size_t>(15 * sizeof(void *), 15 * 4), half.cbSizeVft);
  EXPECT_EQ(OLESTR("IDispatch"), NameOf(ImplType(vtable.Get(), 0).Get()));
  // From the interface half, -1 leads back to the dispatch half.
  HREFTYPE ref = 0;
  // Index -1 is a special request for the other half of a dual interface, not a position in the
  // list of bases.
  ASSERT_EQ(S_OK, vtable->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref));
  ComPtr<ITypeInfo> back;
  ASSERT_EQ(S_OK, vtable->GetRefTypeInfo(ref, back.GetAddressOf()));
  EXPECT_EQ(TKIND_DISPATCH, Attr(back.Get()).typekind);
  EXPECT_EQ(__uuidof(ICalculator), Attr(back.Get()).guid);
}

// Slots count from 0. IDispatch takes 0 to 6, the eight functions of ICalculator 7 to 14, and
// IScientificCalculator goes on at 15. An offset is the slot times the pointer size: slot 9 lies
// at 72 with 8-byte pointers and at 36 with 4-byte ones.
TEST_F(TypeInfoTest, VtableOffsetsAreSlotsInThisProcessPointerSize) {
  ComPtr<ITypeInfo> calculator = InterfaceHalfOf(calculator_.Get());
  ComPtr<ITypeInfo> scientific = InterfaceHalfOf(scientific_.Get());
  struct {
    ITypeInfo *owner;
    MEMBERID memid;
    INVOKEKIND kind;
    int slot;
  } cases[] = {
      {calculator.Get(), 1, INVOKE_PROPERTYGET, 7},    {calculator.Get(), 1, INVOKE_PROPERTYPUT, 8},
      {calculator.Get(), 2, INVOKE_FUNC, 9},           {calculator.Get(), 6, INVOKE_FUNC, 13},
      {scientific.Get(), 10, INVOKE_FUNC, 15},         {scientific.Get(), 11, INVOKE_PROPERTYGET, 16},
      {scientific_.Get(), 0x60010003, INVOKE_FUNC, 6},  // IDispatch::Invoke, listed by the dispatch half
  };
  for (const auto &c : cases) {
    ITypeInfo *owner = c.owner;
    const FUNCDESC *desc = Func(owner, c.memid, c.kind);
    // Func answers null for a member it does not find, so this has to stop the test before desc is
    // read.
    ASSERT_NE(nullptr, desc) << c.memid;
    EXPECT_EQ(static_cast<SHORT>(c.slot * sizeof(void *)), desc->oVft) << c.memid;
    EXPECT_EQ(CC_STDCALL, desc->callconv) << c.memid;
  }
}

// Shows one method, Add, in both halves. The interface half has the real signature, with an
// HRESULT and a third parameter for the sum; the dispatch half turns that parameter into the
// return type and keeps two.
TEST_F(TypeInfoTest, DispatchHalfReturnsTheRetvalInsteadOfAnHresult) {
  ComPtr<ITypeInfo> vtable = InterfaceHalfOf(calculator_.Get());
  const FUNCDESC *declared = Func(vtable.Get(), 2);
  ASSERT_NE(nullptr, declared);
  EXPECT_EQ(FUNC_PUREVIRTUAL, declared->funckind);
  EXPECT_EQ(VT_HRESULT, declared->elemdescFunc.tdesc.vt);
  ASSERT_EQ(3, declared->cParams);
  const ELEMDESC &sum = declared->lprgelemdescParam[2];
  EXPECT_EQ(PARAMFLAG_FOUT | PARAMFLAG_FRETVAL, sum.paramdesc.wParamFlags);
  // An out parameter is declared as a pointer to the storage it fills, so the long is one level
  // further down.
  ASSERT_EQ(VT_PTR, sum.tdesc.vt);
  EXPECT_EQ(VT_I4, sum.tdesc.lptdesc->vt);

  const FUNCDESC *dispatched = Func(calculator_.Get(), 2);
  ASSERT_NE(nullptr, dispatched);
  EXPECT_EQ(FUNC_DISPATCH, dispatched->funckind);
  EXPECT_EQ(VT_I4, dispatched->elemdescFunc.tdesc.vt);
  EXPECT_EQ(2, dispatched->cParams);
  EXPECT_EQ(VT_VARIANT, dispatched->lprgelemdescParam[0].tdesc.vt);

  const FUNCDESC *fail = Func(calculator_.Get(), 5);
  ASSERT_NE(nullptr, fail);
  // This member has no retval parameter to promote, so its HRESULT simply becomes void.
  EXPECT_EQ(VT_VOID, fail->elemdescFunc.tdesc.vt);
}

// Being optional and having a default are separate flags. The width has both and stores a 10; the
// suffix is optional only, so a call without it passes a missing VARIANT instead of a value.
TEST_F(TypeInfoTest, OptionalParametersCarryTheirDefaults) {
  const FUNCDESC *describe = Func(calculator_.Get(), 4);
  ASSERT_NE(nullptr, describe);
  ASSERT_EQ(3, describe->cParams);
  const PARAMDESC &width = describe->lprgelemdescParam[1].paramdesc;
  EXPECT_EQ(PARAMFLAG_FIN | PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT, width.wParamFlags);
  // The pointer is set only along with PARAMFLAG_FHASDEFAULT, and the next lines read through it.
  ASSERT_NE(nullptr, width.pparamdescex);
  EXPECT_EQ(VT_I4, width.pparamdescex->varDefaultValue.vt);
  EXPECT_EQ(10, width.pparamdescex->varDefaultValue.lVal);
  const PARAMDESC &suffix = describe->lprgelemdescParam[2].paramdesc;
  EXPECT_EQ(PARAMFLAG_FIN | PARAMFLAG_FOPT, suffix.wParamFlags);
  EXPECT_EQ(nullptr, suffix.pparamdescex);
}

// Starting from the interface half matters: every step then stays among TKIND_INTERFACE infos,
// whereas the dispatch half names IDispatch as its base at once and would skip ICalculator.
TEST_F(TypeInfoTest, InheritanceLeadsThroughInterfacesToIUnknown) {
  std::vector<qx::com::WString> chain;
  ComPtr<ITypeInfo> current = InterfaceHalfOf(scientific_.Get());
  for (;;) {
    chain.push_back(NameOf(current.Get()));
    const TYPEATTR attr = Attr(current.Get());
    EXPECT_EQ(TKIND_INTERFACE, attr.typekind) << chain.back().size();
    // IUnknown has no base, which ends the walk. Asking it for index 0 would fail.
    if (attr.cImplTypes == 0) break;
    current = ImplType(current.Get(), 0);
  }
  EXPECT_EQ((std::vector<qx::com::WString>{OLESTR("IScientificCalculator"), OLESTR("ICalculator"),
                                           OLESTR("IDispatch"), OLESTR("IUnknown")}),
            chain);
}

TEST_F(TypeInfoTest, ClassListsItsInterfacesWithTheirFlags) {
  ComPtr<ITypeInfo> coclass;
  ASSERT_EQ(S_OK, library_->GetTypeInfoOfGuid(CLSID_Calculator, coclass.GetAddressOf()));
  const TYPEATTR attr = Attr(coclass.Get());
  EXPECT_EQ(TKIND_COCLASS, attr.typekind);
  ASSERT_EQ(2, attr.cImplTypes);
  // Starts at a value that is no valid answer, so a call that succeeds without writing the flags
  // is noticed.
  INT flags = -1;
  ASSERT_EQ(S_OK, coclass->GetImplTypeFlags(0, &flags));
  EXPECT_EQ(IMPLTYPEFLAG_FDEFAULT, flags);
  ASSERT_EQ(S_OK, coclass->GetImplTypeFlags(1, &flags));
  EXPECT_EQ(0, flags);
  // Expects the very type info that the lookup by GUID returned, not just an equal description.
  // For a dual interface, the class therefore leads to the dispatch half.
  EXPECT_EQ(scientific_, ImplType(coclass.Get(), 0));
  EXPECT_EQ(calculator_, ImplType(coclass.Get(), 1));
  // Two interfaces make 0 and 1 the valid indexes; 2 is the first one past them.
  EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND, coclass->GetImplTypeFlags(2, &flags));
}

// The first name is the member's and the rest are its parameters'. Only the interface half names
// "sum", because the dispatch half has made it the return value. With room for one name the call
// still succeeds and gives the member alone.
TEST_F(TypeInfoTest, GetNamesAnswersTheMemberThenItsParameters) {
  ComPtr<ITypeInfo> vtable = InterfaceHalfOf(calculator_.Get());
  struct {
    ITypeInfo *info;
    MEMBERID memid;
    UINT max;
    std::vector<qx::com::WString> names;
  } cases[] = {
      {calculator_.Get(), 2, 8, {OLESTR("Add"), OLESTR("augend"), OLESTR("addend")}},
      {vtable.Get(), 2, 8, {OLESTR("Add"), OLESTR("augend"), OLESTR("addend"), OLESTR("sum")}},
      {calculator_.Get(), 2, 1, {OLESTR("Add")}},
      {calculator_.Get(), 1, 8, {OLESTR("value")}},  // widl keeps a name's first spelling in the library
      {scientific_.Get(), 3, 8, {OLESTR("Twice"), OLESTR("number")}},  // inherited
  };
  for (const auto &c : cases) {
    // Holds as many names as the largest max in the table; a row asking for more would let
    // GetNames write past the end.
    BSTR names[8] = {};
    UINT count = 0;
    ASSERT_EQ(S_OK, c.info->GetNames(c.memid, names, c.max, &count)) << c.memid;
    std::vector<qx::com::WString> got;
    // The texts are taken out first, as the next loop frees the strings.
    for (UINT i = 0; i < count; ++i) got.push_back(Text(names[i]));
    for (UINT i = 0; i < count; ++i) SysFreeString(names[i]);
    EXPECT_EQ(c.names, got) << c.memid;
  }
  BSTR name = nullptr;
  UINT count = 0;
  EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND, calculator_->GetNames(999, &name, 1, &count));
}

TEST_F(TypeInfoTest, DocumentationOfMembersAndTypes) {
  BSTR name = nullptr, doc = nullptr, helpFile = nullptr;
  DWORD context = 0;
  // Member 2 is declared by ICalculator, so asking the derived interface also checks that the
  // documentation of inherited members is found.
  ASSERT_EQ(S_OK, scientific_->GetDocumentation(2, &name, &doc, &context, &helpFile));
  EXPECT_EQ(OLESTR("Add"), Text(name));
  EXPECT_EQ(OLESTR("Adds a number to a value"), Text(doc));
  EXPECT_EQ(42u, context);
  EXPECT_EQ(OLESTR("calculator.hlp"), Text(helpFile));
  for (BSTR text : {name, doc, helpFile}) SysFreeString(text);
  EXPECT_EQ(OLESTR("ICalculator"), NameOf(calculator_.Get()));
  EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND, calculator_->GetDocumentation(999, &name, nullptr, nullptr, nullptr));
}

TEST_F(TypeInfoTest, EnumerationAnswersItsConstants) {
  ComPtr<ITypeInfo> colour;
  // Finds the enumeration by its kind and stops at the first one, since colour is then no longer
  // null.
  for (UINT i = 0; i < library_->GetTypeInfoCount() && !colour; ++i) {
    TYPEKIND kind;
    ASSERT_EQ(S_OK, library_->GetTypeInfoType(i, &kind));
    if (kind == TKIND_ENUM) {
      ASSERT_EQ(S_OK, library_->GetTypeInfo(i, colour.GetAddressOf()));
    }
  }
  ASSERT_TRUE(colour);
  EXPECT_EQ(OLESTR("Colour"), NameOf(colour.Get()));
  const struct {
    qx::com::WString name;
    // -70000 lies below -32768, the least a 16-bit integer can hold, so a value cut to 16 bits
    // would not pass.
    LONG value;
  } constants[] = {{OLESTR("Red"), 1}, {OLESTR("Green"), 2}, {OLESTR("Deep"), -70000}};
  // Ends the test on another count, so that the loop neither asks for a constant that is absent
  // nor misses one.
  ASSERT_EQ(3, Attr(colour.Get()).cVars);
  for (UINT i = 0; i < 3; ++i) {
    VARDESC *var = nullptr;
    ASSERT_EQ(S_OK, colour->GetVarDesc(i, &var));
    EXPECT_EQ(VAR_CONST, var->varkind);
    EXPECT_EQ(constants[i].name, NameOf(colour.Get(), var->memid));
    EXPECT_EQ(VT_I4, var->lpvarValue->vt);
    EXPECT_EQ(constants[i].value, var->lpvarValue->lVal);
    // Comes after the last use of var, as the name and value above are read through it.
    colour->ReleaseVarDesc(var);
  }
  VARDESC *var = nullptr;
  EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND, colour->GetVarDesc(3, &var));
}

// An interface that exists for Invoke alone. Its count of functions is 1, without the seven of
// IUnknown and IDispatch that the dispatch half of a dual interface adds.
TEST_F(TypeInfoTest, DispatchInterfaceImplementsIDispatchAndHasNoInterfaceHalf) {
  ComPtr<ITypeInfo> events = TypeInfoOf(library_.Get(), DIID_DCalculatorEvents);
  const TYPEATTR attr = Attr(events.Get());
  EXPECT_EQ(TKIND_DISPATCH, attr.typekind);
  EXPECT_FALSE(attr.wTypeFlags & TYPEFLAG_FDUAL);
  EXPECT_EQ(OLESTR("IDispatch"), NameOf(ImplType(events.Get(), 0).Get()));
  EXPECT_EQ(1, attr.cFuncs);
  EXPECT_EQ(1, attr.cVars);
  const FUNCDESC *changed = Func(events.Get(), 2);
  ASSERT_NE(nullptr, changed);
  EXPECT_EQ(FUNC_DISPATCH, changed->funckind);
  VARDESC *precision = nullptr;
  ASSERT_EQ(S_OK, events->GetVarDesc(0, &precision));
  // A property of such an interface is described as a variable of kind VAR_DISPATCH, not as a
  // getter and setter function, so it counts in cVars.
  EXPECT_EQ(VAR_DISPATCH, precision->varkind);
  EXPECT_EQ(OLESTR("Precision"), NameOf(events.Get(), precision->memid));
  HREFTYPE ref = 0;
  // The same request that leads from one half of a dual interface to the other fails here, as
  // there is no other half.
  EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND, events->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref));
}

}  // namespace
}  // namespace typelib_test
