// The test log: the "Log" scripting object, its entries with every argument,
// the attributes' plain-text flag, and the JSON-lines form.
#include <gmock/gmock.h>

#include <sstream>

#include "host/log/log_json_writer.h"
#include "host_options.h"
#include "host_test.h"
#include "qxcom/bstr.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::Variant;
using qx::com::WString;

// Both helpers reach the log by its script name, the way a client would, and the tests then
// compare with what host().Log() has stored.
class LogTest : public HostTest {
 protected:
  // GUID_NULL asks for no particular interface, so the object comes back as IUnknown and is
  // queried for IqxLog afterwards.
  ComPtr<IqxLog> TheLog() {
    ComPtr<IUnknown> object;
    EXPECT_EQ(S_OK, Service<IqxScriptObjects>()->GetScriptObject(Bstr(OLESTR("Log")).Get(), GUID_NULL,
                                                                 object.ReleaseAndGetAddressOf()));
    return object.Query<IqxLog>();
  }

  // Builds the attributes argument with three possible states: plain text, HTML, or, for nullopt,
  // an object whose flag was never put.
  Variant Attributes(std::optional<bool> plainText) {
    ComPtr<IqxLogAttributes> attributes;
    EXPECT_EQ(S_OK, TheLog()->CreateAttributes(attributes.ReleaseAndGetAddressOf()));
    if (plainText) attributes->PutPlainText(*plainText ? VARIANT_TRUE : VARIANT_FALSE);
    Variant value;
    value.vt = VT_UNKNOWN;
    // Detach hands the reference over to the variant. With Get instead, the variant and the ComPtr
    // would both release the same reference.
    value.punkVal = attributes.Detach();
    return value;
  }
};

TEST_F(LogTest, TheLogIsTheScriptingObjectNamedLog) {
  auto scripts = Service<IqxScriptObjects>();
  ComPtr<IUnknown> object;
  EXPECT_EQ(S_OK, scripts->GetScriptObject(Bstr(OLESTR("Log")).Get(), __uuidof(IqxLog),
                                           object.ReleaseAndGetAddressOf()));
  // Both sides are pointers to the same interface of the log, so equal addresses mean the script
  // object is the host's log itself and not a copy.
  EXPECT_EQ(static_cast<IqxLog *>(&host().Log()), static_cast<IUnknown *>(object.Get()));
  // A known name with an interface it lacks is E_NOINTERFACE; the unknown name "Logs" below is
  // E_INVALIDARG.
  EXPECT_EQ(E_NOINTERFACE, scripts->GetScriptObject(Bstr(OLESTR("Log")).Get(), __uuidof(IqxOptions),
                                                    object.ReleaseAndGetAddressOf()));
  EXPECT_EQ(E_INVALIDARG,
            scripts->GetScriptObject(Bstr(OLESTR("Logs")).Get(), GUID_NULL, object.ReleaseAndGetAddressOf()));
  // ReleaseAndGetAddressOf had already let go of the earlier object, and the failed calls put
  // nothing in its place.
  EXPECT_FALSE(object);
}

// Runs the same six arguments through the four writing methods by way of a member pointer. This
// works because their signatures are identical, so a method with another signature needs its own
// test.
TEST_F(LogTest, EachKindOfEntryKeepsEveryArgument) {
  using Write = HRESULT (STDMETHODCALLTYPE IqxLog::*)(VARIANT, VARIANT, LONG, VARIANT, VARIANT, LONG);
  const struct {
    Write write;
    LogEntryKind kind;
    // The number the call recorder notes for the method, compared with the recorded calls at the
    // end of the loop.
    int slot;
  } cases[] = {{&IqxLog::Message, LogEntryKind::kMessage, 7},
               {&IqxLog::Warning, LogEntryKind::kWarning, 9},
               {&IqxLog::Error, LogEntryKind::kError, 11},
               {&IqxLog::Action, LogEntryKind::kAction, 13}};
  auto log = TheLog();
  for (const auto &c : cases) {
    host().Log().Clear();
    // Cleared before Attributes, not after: its CreateAttributes call is the first recorded call
    // expected below, the one numbered 30.
    host().Calls().Clear();
    Variant attributes = Attributes(false);
    ASSERT_EQ(S_OK, (log.Get()->*c.write)(Variant::Text(OLESTR("The check box was checked.")),
                                          Variant::Text(OLESTR("<b>Tested object:</b>")), 300, attributes,
                                          Variant(), -1));
    ASSERT_EQ(1u, host().Log().Entries().size());
    const LogEntry &entry = host().Log().Entries()[0];
    EXPECT_EQ(c.kind, entry.kind);
    EXPECT_EQ(WString(OLESTR("The check box was checked.")), entry.Text());
    EXPECT_EQ(WString(OLESTR("<b>Tested object:</b>")), entry.AdditionalText());
    EXPECT_EQ(300, entry.priority);
    // Same pointer, so the entry keeps the caller's attributes object.
    EXPECT_EQ(attributes.punkVal, entry.attributes.punkVal);
    EXPECT_EQ(VT_EMPTY, entry.picture.vt);
    EXPECT_EQ(-1, entry.folder);
    EXPECT_EQ(std::optional<bool>(false), entry.plainText);
    EXPECT_TRUE(entry.IsHtml());
    EXPECT_THAT(
        host().Calls().CallsTo("Log"),
        ::testing::ElementsAre(
            RecordedCall{"Log", "", 30, ""},
            RecordedCall{
                "Log", "", c.slot,
                "\"The check box was checked.\", \"<b>Tested object:</b>\", 300, object, empty, -1"}));
  }
}

// The string is freed and its pointer cleared before the entry is read. An entry that had kept the
// reference would have no text left, so the text must have been copied during the call.
TEST_F(LogTest, ValuesPassedByReferenceAreCopiedNotReferenced) {
  BSTR text = SysAllocString(OLESTR("by reference"));
  Variant reference;
  reference.vt = VT_BYREF | VT_BSTR;
  reference.pbstrVal = &text;
  ASSERT_EQ(S_OK, TheLog()->Message(reference, Variant(), 300, Variant(), Variant(), -1));
  SysFreeString(text);
  text = nullptr;
  const LogEntry &entry = host().Log().Entries().at(0);
  // The VT_BYREF bit is gone: the entry has a string of its own.
  EXPECT_EQ(VT_BSTR, entry.text.vt);
  EXPECT_EQ(WString(OLESTR("by reference")), entry.Text());
}

TEST_F(LogTest, TheFormatFollowsThePlainTextFlagAndDefaultsToPlain) {
  const struct {
    const char *what;
    std::optional<bool> flag;
    bool withAttributes;
    // What the entry should remember. A missing flag and missing attributes both stay nullopt, not
    // true.
    std::optional<bool> plainText;
  } cases[] = {{"plain", true, true, true},
               {"HTML", false, true, false},
               {"attributes without a flag", std::nullopt, true, std::nullopt},
               {"no attributes", std::nullopt, false, std::nullopt}};
  auto log = TheLog();
  for (const auto &c : cases) {
    host().Log().Clear();
    log->Action(Variant::Text(OLESTR("a")), Variant(), 300, c.withAttributes ? Attributes(c.flag) : Variant(),
                Variant(), -1);
    EXPECT_EQ(c.plainText, host().Log().Entries().at(0).plainText) << c.what;
    // Comparing nullopt with false gives false, so an entry is expected to be HTML only where the
    // flag was explicitly false.
    EXPECT_EQ(c.plainText == false, host().Log().Entries().at(0).IsHtml()) << c.what;
  }
}

TEST_F(LogTest, JsonLinesHoldOneEntryPerLine) {
  auto log = TheLog();
  log->Action(Variant::Text(OLESTR("The combo box item 'a \"b\"' was selected.")), Variant(), 300,
              Attributes(true), Variant(), -1);
  log->Error(Variant::Text(OLESTR("An error occurred.")), Variant::Text(OLESTR("<p>caf\u00e9\r\n</p>")), 100,
             Attributes(false), Variant(), 3);
  std::ostringstream out;
  WriteJsonLines(out, host().Log().Entries());
  EXPECT_EQ(
      "{\"kind\":\"action\",\"text\":\"The combo box item 'a \\\"b\\\"' was "
      "selected.\",\"additionalText\":\"\","
      "\"format\":\"plain\",\"priority\":300,\"folder\":-1}\n"
      "{\"kind\":\"error\",\"text\":\"An error occurred.\",\"additionalText\":\"<p>caf\xc3\xa9\\r\\n</p>\","
      "\"format\":\"html\",\"priority\":100,\"folder\":3}\n",
      out.str());
}

}  // namespace
}  // namespace qx::host::testing
