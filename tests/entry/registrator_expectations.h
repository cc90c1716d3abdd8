// What the host must read from the library's registrator, slot by slot; shared
// by the tests that call the entry directly and those that load the module.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "qxcom/bstr.h"
#include "qxcom/com_ptr.h"
#include "qxregistrator.h"

namespace qxtest {

// Each char is widened by itself, which is enough for the ASCII text of a GUID. Malformed text is
// recorded as a test failure and does not stop the caller; EXPECT is needed because ASSERT cannot
// be used in a function that returns a value.
inline GUID Guid(const char *text) {
  GUID guid{};
  std::basic_string<OLECHAR> wide(text, text + std::strlen(text));
  EXPECT_EQ(S_OK, CLSIDFromString(wide.c_str(), &guid)) << text;
  return guid;
}

// Cuts each character down to one byte so that the text compares with plain literals. That is
// exact only for ASCII, which is what the expected texts consist of.
inline std::string Narrow(const qx::com::Bstr &text) {
  std::string out;
  for (OLECHAR c : text.Str()) out += static_cast<char>(c);
  return out;
}

struct ExpectedPlugin {
  const char *key;
  const char *name;
  const char *description;
};

// The position of a row is the plugin's index at the registrator: 0 is Silverlight, 1 Chrome, 2
// Opera and 3 Safari. Reordering rows changes what is expected of each index.
inline const ExpectedPlugin kExpectedPlugins[] = {
    {"{21B62B88-0691-4376-AAFD-79FF11DD56DF}", "Silverlight Application Support",
     "This plug-in provides support for Silverlight applications."},
    {"{28DCA61D-BA37-4E2B-ADB4-A643925CAFAF}", "Chrome Support",
     "Provides support for functional testing of web pages shown in the Google Chrome browser."},
    {"{ED3D2856-04A9-4415-A2D9-76CAA98125BF}", "Opera Support",
     "Provides support for functional testing of web pages shown in the Opera browser."},
    {"{ABB54B79-CA0C-4358-A167-47367FAE7755}", "Safari Support",
     "Provides support for functional testing of web pages shown in the Safari browser."},
};

// Compared item by item, so the order counts as well as the content. A new entry also needs the
// count of 4 in ExpectLibraryRegistrator and the first index past the end in ExpectIndexesChecked
// changed.
inline const char *const kExpectedIdListA[] = {
    "{7A5E736F-1621-4DF5-99E4-D7B24716BDC1}", "{47813466-ECEE-4EB9-9430-FFB4D57BF803}",
    "{6C2B7520-485E-458E-B6B6-5F316293ED04}", "{BEAF6BE4-EBA4-4D09-B15A-C539F9D00090}"};

// The order counts here too, and the same two functions carry the length 14 as a literal.
inline const char *const kExpectedIdListB[] = {
    "{D0D30094-D31C-48F8-B428-72D95A738CF3}", "{D0D30094-321C-41D3-BEEC-73C0FEC5CD12}",
    "{E0D30094-47D6-477F-A6D7-0CA97FB91A43}", "{A2D61F49-F13A-4392-BCE8-AFB0052F749A}",
    "{73DE3752-41E0-43A3-8670-1B09F263C712}", "{A9B5F4D5-74D8-4D74-9206-CD01A11CA7E3}",
    "{C0D30094-2F7F-4669-9A33-FB081D60645B}", "{C0D30094-F86B-427D-8642-E4DDDE3D551B}",
    "{A0D30094-EE9A-45A5-A581-BA8E544DE1DC}", "{A0D30094-4E82-49E4-A796-F30D7F8ED812}",
    "{A0D30094-9B6D-46DF-B9A2-3A4938559E3A}", "{A0D30094-FA0E-4009-97EA-036DC926E192}",
    "{A0D30094-536C-4ED0-856B-A50A649A3DDB}", "{A0D30094-0A97-4992-872F-B461C5FA0835}"};

// Every slot of a registrator the entry function made, as the host reads them.
inline void ExpectLibraryRegistrator(IrzExtensionRegistrator *registrator) {
  GUID key{};
  registrator->GetKey(&key);
  EXPECT_EQ(Guid("{7E436CED-29F6-4BEC-AC1B-A23517383016}"), key);

  qx::com::Bstr text;
  // A failing ASSERT leaves only this helper; the test that called it goes on with its next
  // statement.
  ASSERT_EQ(S_OK, registrator->GetName(text.Out()));
  EXPECT_EQ("Web Open Applications Plug-In Registrator", Narrow(text));
  ASSERT_EQ(S_OK, registrator->GetNotice(text.Out()));
  // The notice is not compared in full: it has to contain one word and must have no line break, so
  // its wording may change otherwise.
  EXPECT_NE(std::string::npos, Narrow(text).find("Zentrik"));
  EXPECT_EQ(std::string::npos, Narrow(text).find('\n')) << "one line";

  LONG count = 0;
  ASSERT_EQ(S_OK, registrator->GetIdListACount(&count));
  // Has to end the function on a mismatch, because the loop below uses the reported count to index
  // the table: a count of 5 would read past its four entries.
  ASSERT_EQ(4, count);
  for (LONG i = 0; i < count; ++i) {
    ASSERT_EQ(S_OK, registrator->GetIdListAItem(i, &key));
    EXPECT_EQ(Guid(kExpectedIdListA[i]), key) << "IdListA " << i;
  }
  ASSERT_EQ(S_OK, registrator->GetIdListBCount(&count));
  ASSERT_EQ(14, count);
  for (LONG i = 0; i < count; ++i) {
    ASSERT_EQ(S_OK, registrator->GetIdListBItem(i, &key));
    EXPECT_EQ(Guid(kExpectedIdListB[i]), key) << "IdListB " << i;
  }

  // Kept apart from count, which the loop body overwrites with list lengths. Sharing one variable
  // would change the loop's bound after the first plugin.
  LONG plugins = 0;
  ASSERT_EQ(S_OK, registrator->GetPluginCount(&plugins));
  ASSERT_EQ(4, plugins);
  for (LONG i = 0; i < plugins; ++i) {
    // Adds the plugin's name to every failure in this round, since the checks themselves do not
    // tell which index was asked.
    SCOPED_TRACE(kExpectedPlugins[i].name);
    ASSERT_EQ(S_OK, registrator->GetPluginKey(i, &key));
    EXPECT_EQ(Guid(kExpectedPlugins[i].key), key);
    ASSERT_EQ(S_OK, registrator->GetPluginName(i, text.Out()));
    EXPECT_EQ(kExpectedPlugins[i].name, Narrow(text));
    ASSERT_EQ(S_OK, registrator->GetPluginDescription(i, text.Out()));
    EXPECT_EQ(kExpectedPlugins[i].description, Narrow(text));
    RzVersion version{};
    ASSERT_EQ(S_OK, registrator->GetPluginVersion(i, &version));
    EXPECT_EQ(10, version.Major);
    EXPECT_EQ(10, version.Minor);
    VARIANT_BOOL flag = VARIANT_FALSE;
    ASSERT_EQ(S_OK, registrator->GetPluginFlag(i, &flag));
    EXPECT_EQ(VARIANT_TRUE, flag);
    // All four plugins answer alike here: a first list with one item, the same GUID for each, and
    // an empty second list.
    ASSERT_EQ(S_OK, registrator->GetPluginListACount(i, &count));
    EXPECT_EQ(1, count);
    ASSERT_EQ(S_OK, registrator->GetPluginListAItem(i, 0, &key));
    EXPECT_EQ(Guid("{716200DB-CE5E-4E45-A405-B22EA6BBDDA8}"), key);
    ASSERT_EQ(S_OK, registrator->GetPluginListBCount(i, &count));
    EXPECT_EQ(0, count);
  }
}

// Indexes out of range answer E_INVALIDARG and leave the out-argument as it was.
inline void ExpectIndexesChecked(IrzExtensionRegistrator *registrator) {
  // A value that is neither zero nor one of the expected GUIDs, so a slot that clears its argument
  // before refusing the index would be noticed as well.
  const GUID untouched = Guid("{01234567-89AB-CDEF-0123-456789ABCDEF}");
  // The nearest indexes on either side of the valid range 0 to 3.
  for (LONG index : {-1, 4}) {
    SCOPED_TRACE(index);
    GUID key = untouched;
    EXPECT_EQ(E_INVALIDARG, registrator->GetPluginKey(index, &key));
    EXPECT_EQ(untouched, key);
    BSTR name = nullptr;
    EXPECT_EQ(E_INVALIDARG, registrator->GetPluginName(index, &name));
    EXPECT_EQ(nullptr, name);
    EXPECT_EQ(E_INVALIDARG, registrator->GetPluginDescription(index, &name));
    // The start values 7, 5 and 99 serve the same purpose as the GUID above. For the flag, 5 is
    // neither VARIANT_TRUE, which is -1, nor VARIANT_FALSE, which is 0.
    RzVersion version{7, 7};
    EXPECT_EQ(E_INVALIDARG, registrator->GetPluginVersion(index, &version));
    EXPECT_EQ(7, version.Major);
    VARIANT_BOOL flag = 5;
    EXPECT_EQ(E_INVALIDARG, registrator->GetPluginFlag(index, &flag));
    EXPECT_EQ(5, flag);
    LONG count = 99;
    EXPECT_EQ(E_INVALIDARG, registrator->GetPluginListACount(index, &count));
    EXPECT_EQ(E_INVALIDARG, registrator->GetPluginListBCount(index, &count));
    // One check covers both count calls, as they were handed the same variable.
    EXPECT_EQ(99, count);
    EXPECT_EQ(E_INVALIDARG, registrator->GetPluginListAItem(index, 0, &key));
    EXPECT_EQ(E_INVALIDARG, registrator->GetPluginListBItem(index, 0, &key));
    EXPECT_EQ(untouched, key);
    qx::com::ComPtr<IrzBasePlugin> plugin;
    // An index outside the range gets E_INVALIDARG, which differs from the answer for a valid
    // index whose plugin has no class.
    EXPECT_EQ(E_INVALIDARG, registrator->CreatePlugin(index, plugin.ReleaseAndGetAddressOf()));
  }
  // The first list ends at index 3 and the second at 13. Plugin 0 has one item in its first list,
  // so 1 is already too high, and none in its second, so even 0 is refused.
  GUID key = untouched;
  EXPECT_EQ(E_INVALIDARG, registrator->GetIdListAItem(4, &key));
  EXPECT_EQ(E_INVALIDARG, registrator->GetIdListAItem(-1, &key));
  EXPECT_EQ(E_INVALIDARG, registrator->GetIdListBItem(14, &key));
  EXPECT_EQ(E_INVALIDARG, registrator->GetPluginListAItem(0, 1, &key));
  EXPECT_EQ(E_INVALIDARG, registrator->GetPluginListAItem(0, -1, &key));
  EXPECT_EQ(E_INVALIDARG, registrator->GetPluginListBItem(0, 0, &key));
  EXPECT_EQ(untouched, key);
}

}  // namespace qxtest
