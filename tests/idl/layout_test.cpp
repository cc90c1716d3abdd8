// The host interfaces in the type libraries the host ships and in the
// generated C++ headers, against the slots the host calls them by.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "layout_check.h"

using qx::com::ComPtr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Failure messages name the interface rather than dump its bytes.
void PrintTo(const InterfaceLayout &layout, std::ostream *out) { *out << layout.name; }

namespace {

// Kept by hand: a new HostLibrary value has to be added here too, or the test for a single owner
// passes over that library.
constexpr HostLibrary kAllLibraries[] = {HostLibrary::kHost, HostLibrary::kOpenAppServices,
                                         HostLibrary::kOpenAppsWeb2, HostLibrary::kOpenAppsWeb};

// Parses the GUID text of the host layout, not cppIid, so a wrong GUID in the C++ header cannot
// misdirect the lookup. EXPECT is used because ASSERT needs a function returning void.
IID IidOf(const InterfaceLayout &layout) {
  IID iid = {};
  EXPECT_EQ(S_OK, IIDFromString(layout.iid, &iid)) << layout.name;
  return iid;
}

class HostInterfaceLayoutTest : public ::testing::TestWithParam<InterfaceLayout> {};

TEST_P(HostInterfaceLayoutTest, MatchesTheSlotsTheHostCalls) {
  const InterfaceLayout &layout = GetParam();
  ComPtr<ITypeLib> library = LoadHostLibrary(layout.library);
  ASSERT_TRUE(library) << HostLibraryFileName(layout.library);
  TypeLibInterface actual;
  ASSERT_EQ(S_OK, ReadInterface(library.Get(), IidOf(layout), &actual))
      << HostLibraryFileName(layout.library);
  // The matcher prints the whole list when it is not empty, so one run shows each difference of
  // the interface.
  EXPECT_THAT(LayoutMismatches(actual, layout), IsEmpty());
}

// Each interface in exactly one library, so the library needs every file.
TEST_P(HostInterfaceLayoutTest, IsDescribedByItsOwnLibraryOnly) {
  const InterfaceLayout &layout = GetParam();
  for (HostLibrary other : kAllLibraries) {
    if (other == layout.library) continue;
    ComPtr<ITypeLib> library = LoadHostLibrary(other);
    ASSERT_TRUE(library) << HostLibraryFileName(other);
    ComPtr<ITypeInfo> info;
    // Only this code proves that the interface is absent; another failure, such as a damaged
    // library, fails the test instead of passing for absence.
    EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND, library->GetTypeInfoOfGuid(IidOf(layout), info.GetAddressOf()))
        << HostLibraryFileName(other);
  }
}

// The interface name becomes the end of the test name, so names in the layout table must be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Host, HostInterfaceLayoutTest, ::testing::ValuesIn(HostInterfaceLayouts()),
                         [](const auto &info) { return std::string(info.param.name); });

TypeLibInterface ReadHostInterface(const InterfaceLayout &layout) {
  TypeLibInterface actual;
  ComPtr<ITypeLib> library = LoadHostLibrary(layout.library);
  // The && keeps a library that failed to load from being read, and one message covers both
  // failures.
  EXPECT_TRUE(library && SUCCEEDED(ReadInterface(library.Get(), IidOf(layout), &actual))) << layout.name;
  return actual;
}

// The host calls these for a plain result in place of an HRESULT.
TEST(HostInterfaceResults, OnlyTheMembersTheHostReadsAPlainResultFromAnswerOtherThanHresult) {
  const std::map<std::string, VARTYPE> plainResults = {
      {"IrzKeyItem::GetKey", VT_VOID},
      {"IqxModule::GetKey", VT_VOID},
      {"IqxWin32CtrlStdActionsWindow::GetActionWindow", VT_PTR},
      {"IqxWin32CtrlStdActionsWindow::GetActionRect", VT_BOOL},
      {"IqxWin32CtrlStdActionsWindow::IsPointAccessible", VT_BOOL},
      {"IqxSysNodeBuilder::BuildNode", VT_VOID},
      {"IqxSysNodeBuilder::ReservedCheck", VT_I4},
      {"IqxSysNodeBuilderFactory::GetNodeBuilderCount", VT_I4},
      {"IqxSysNodeBuilderFactory::ReservedQuery", VT_I4},
      {"IqxOpenApplicationTypeDescriptionProvider::GetTypeDescriptionCount", VT_I4},
      {"IqxOpenApplicationTypeDescriptionProvider::GetTypeDescription", VT_BOOL},
      {"IqxAppSideModuleVerifier::VerifyProcess", VT_BOOL},
      {"IqxOpenApplicationObjectDescriptionProvider::GetObjectDescriptions", VT_BOOL},
  };
  int plainFound = 0;
  for (const InterfaceLayout &layout : HostInterfaceLayouts()) {
    // The loop binds to a member of the returned temporary, which keeps the whole temporary alive
    // until the loop ends.
    for (const TypeLibMember &member : ReadHostInterface(layout).members) {
      const std::string name = std::string(layout.name) + "::" + Narrow(member.name);
      const auto plain = plainResults.find(name);
      // Counts the members that matched an entry. Without it, a misspelt or outdated entry in
      // plainResults would go unnoticed, since no member would ever look it up.
      plainFound += plain != plainResults.end();
      // VARTYPE{...} gives both arms of the conditional the same type, the one that member.result
      // has.
      const VARTYPE expected = plain != plainResults.end() ? plain->second : VARTYPE{VT_HRESULT};
      EXPECT_EQ(expected, member.result) << name;
    }
  }
  EXPECT_EQ(static_cast<int>(plainResults.size()), plainFound);
}

// One test object answers several of these through one IDispatch, and a
// DISPID found by name is invoked on the first interface that has it.
TEST(HostInterfaceDispids, EachDispidNamesOneMemberAcrossTheScriptableInterfaces) {
  std::map<MEMBERID, std::string> owners;
  for (const InterfaceLayout &layout : HostInterfaceLayouts()) {
    // The kVtable interfaces are left out, as their members are called by slot and not by DISPID.
    if (layout.kind == InterfaceKind::kVtable) continue;
    for (const TypeLibMember &member : ReadHostInterface(layout).members) {
      const std::string name = std::string(layout.name) + "::" + Narrow(member.name);
      // emplace leaves an existing entry alone and returns it, so `owner` is the first member seen
      // with this DISPID. The getter and setter of one property share both DISPID and qualified
      // name and pass; the same DISPID under another name, even in another interface, fails.
      const auto [owner, added] = owners.emplace(member.dispid, name);
      EXPECT_TRUE(added || owner->second == name) << name << " shares its DISPID with " << owner->second;
    }
  }
}

struct EnumCase {
  HostLibrary library;
  const char *name;
  std::vector<std::pair<const char *, LONG>> values;
};

TEST(HostTypeLibraries, EnumerationsHoldTheirValues) {
  const EnumCase cases[] = {
      {HostLibrary::kHost,
       "TShiftKey",
       {{"skNoShift", 0}, {"skShift", 0x2000}, {"skCtrl", 0x4000}, {"skAlt", 0x8000}}},
      {HostLibrary::kOpenAppsWeb,
       "TPageDialogKind",
       {{"dkAlert", 1}, {"dkConfirm", 2}, {"dkPrompt", 3}, {"dkLogin", 4}}},
      {HostLibrary::kOpenAppsWeb,
       "TPageDialogBrowserType",
       {{"btUnassigned", 0},
        {"btBlocking", 1},
        {"btViewBased", 2},
        {"btViewBasedNewType", 3},
        {"btDirectPaint", 4}}},
      {HostLibrary::kOpenAppsWeb,
       "TPageDialogTextFieldType",
       {{"tftUnassigned", 0}, {"tftNativeTextFieldWin", 1}, {"tftNativeTextfieldViews", 2}}},
  };
  for (const EnumCase &c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<ITypeLib> library = LoadHostLibrary(c.library);
    ASSERT_TRUE(library) << HostLibraryFileName(c.library);
    EnumValues actual;
    ASSERT_EQ(S_OK, ReadEnum(library.Get(), Widen(c.name), &actual));
    EnumValues expected;
    for (const auto &[name, value] : c.values) expected.emplace_back(Widen(name), value);
    // Vectors compare element by element, so a missing, extra, renamed or reordered value fails,
    // not just a changed number.
    EXPECT_EQ(expected, actual);
  }
}

// Shows that the checker does report differences, which the empty lists expected above could not
// prove. Slot 7 is the first after the three of IUnknown and the four of IDispatch.
TEST(LayoutCheck, RejectsALibraryWhoseSlotsDisagreeWithTheHost) {
  ComPtr<ITypeLib> library = LoadTypeLibraryFile(std::string(QX_FIXTURE_DIR) + "/swapped_slots.tlb");
  ASSERT_TRUE(library);
  const InterfaceLayout &layout = HostInterfaceLayout("IqxControlDropDown");
  TypeLibInterface actual;
  ASSERT_EQ(S_OK, ReadInterface(library.Get(), IidOf(layout), &actual));
  // ElementsAre takes exactly these two lines in this order, that of the host layout. The fixture
  // must therefore agree in GUID, base, kind, DISPIDs and parameter counts, and the C++ header
  // must have the right slots.
  EXPECT_THAT(
      LayoutMismatches(actual, layout),
      ElementsAre(
          "IqxControlDropDown::OpenDropDown (method): slot 8 in the type library, 7 in the host layout",
          "IqxControlDropDown::CloseDropDown (method): slot 7 in the type library, 8 in the host layout"));
}

}  // namespace
