// The prompt and login test objects over a dialog node: reads come from the
// dialog's object, writes go to "Text" of the named text box among the
// node's direct children; a missing box answers E_FAIL at once and silently.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "qxcom/bstr.h"
#include "webcontrols/pagedialogs/auth_dialog_extender.h"
#include "webcontrols/pagedialogs/prompt_dialog_extender.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Bstr;
using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;

constexpr const OLECHAR *kPassword = OLESTR("s3cr3t-Pa55");

template <typename Extender, typename Interface>
ComPtr<Interface> MakeDialogObject(const GUID &key = kDialogKey) {
  Extender *extender = qx::com::CreateObject<Extender>(kBrowserType);
  ComPtr<Interface> object(extender);
  extender->SetNodeKey(key);
  return object;
}

class PageDialogTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    Dialog().Add(OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt")));
    Dialog().Add(OLESTR("Message"), Variant::Text(OLESTR("Your name?")));
    Dialog().Add(OLESTR("Value"), Variant::Text(OLESTR("the dialog's value")));
    Dialog().Add(OLESTR("UserName"), Variant::Text(OLESTR("guest")));
    Host().Options().Set(qx::contract::kDelayBetweenEventsOption, Variant::Int(100));
  }

  ComPtr<IqxPromptDialogProperties> Prompt() {
    return MakeDialogObject<CqxCrPromptDialogExtender, IqxPromptDialogProperties>();
  }
  ComPtr<IqxAuthDialogProperties> Login() {
    return MakeDialogObject<CqxCrAuthDialogExtender, IqxAuthDialogProperties>();
  }
  const std::vector<qx::host::LogEntry> &Log() { return Host().Log().Entries(); }
};

TEST_F(PageDialogTest, PromptReadsTheDialogsMessageAndValueNotTheBoxesText) {
  AddDialog({{OLESTR("TextBox"), OLESTR("Value")}});
  auto prompt = Prompt();
  Bstr message, value;
  EXPECT_EQ(S_OK, prompt->get_wMessage(message.Out()));
  EXPECT_EQ(OLESTR("Your name?"), message.Str());
  EXPECT_EQ(S_OK, prompt->get_wValue(value.Out()));
  EXPECT_EQ(OLESTR("the dialog's value"), value.Str());
  EXPECT_EQ(E_POINTER, prompt->get_wValue(nullptr));
}

// Decoys stand before the box: another type with the same identifier, the
// identifier in another case, a child without an object of the browser's
// type; the first of two matching boxes wins.
TEST_F(PageDialogTest, PromptValueGoesToTheFirstChildThatIsTheValueBox) {
  const auto boxes = AddDialog({{OLESTR("Label"), OLESTR("Value")},
                                {OLESTR("TextBox"), OLESTR("value")},
                                {OLESTR("TextBox"), OLESTR("Value"), true, false},
                                {OLESTR("TextBox"), OLESTR("Value")},
                                {OLESTR("TextBox"), OLESTR("Value")}});
  EXPECT_EQ(S_OK, Prompt()->put_wValue(Bstr(OLESTR("Ada")).Get()));
  EXPECT_EQ(OLESTR("Ada"), TextOf(boxes[3]));
  for (size_t untouched : {0u, 1u, 2u, 4u})
    EXPECT_EQ(OLESTR("as it was"), TextOf(boxes[untouched])) << untouched;
}

TEST_F(PageDialogTest, LoginFillsBothBoxesAndLogsNothing) {
  const auto boxes =
      AddDialog({{OLESTR("TextBox"), OLESTR("UserName")}, {OLESTR("TextBox"), OLESTR("Password")}});
  auto login = Login();
  EXPECT_EQ(S_OK, login->put_wUserName(Bstr(OLESTR("ada")).Get()));
  EXPECT_EQ(S_OK, login->put_wPassword(Bstr(kPassword).Get()));
  EXPECT_EQ(OLESTR("ada"), TextOf(boxes[0]));
  EXPECT_EQ(kPassword, TextOf(boxes[1]));
  Bstr userName;
  EXPECT_EQ(S_OK, login->get_wUserName(userName.Out()));
  EXPECT_EQ(OLESTR("guest"), userName.Str()) << "the dialog's own user name";
  EXPECT_TRUE(Log().empty());
  for (const qx::host::RecordedCall &call : Host().Calls().Calls())
    EXPECT_EQ(std::string::npos, ToString(call).find("s3cr3t")) << ToString(call);
}

// Without its box a setter answers E_FAIL before any wait, and says nothing;
// the other setter still works and waits the delay between events.
TEST_F(PageDialogTest, AMissingBoxFailsSilentlyAndAtOnce) {
  const auto boxes = AddDialog({{OLESTR("TextBox"), OLESTR("UserName")},
                                {OLESTR("TextBox"), OLESTR("Value"), false},
                                {OLESTR("Label"), OLESTR("Password")}});
  auto login = Login();
  DWORD before = GetTickCount();
  EXPECT_EQ(E_FAIL, login->put_wPassword(Bstr(kPassword).Get()));
  EXPECT_EQ(before, GetTickCount());
  EXPECT_EQ(E_FAIL, Prompt()->put_wValue(Bstr(OLESTR("x")).Get())) << "a box without the host's object";
  EXPECT_EQ(before, GetTickCount());
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(TakeThreadErrorDescription().empty());

  EXPECT_EQ(S_OK, login->put_wUserName(Bstr(OLESTR("ada")).Get()));
  EXPECT_EQ(OLESTR("ada"), TextOf(boxes[0]));
  EXPECT_EQ(before + 100, GetTickCount());
}

TEST_F(PageDialogTest, FailuresAreReportedByTheErrorMode) {
  AddDialog({});
  auto prompt = MakeDialogObject<CqxCrPromptDialogExtender, IqxPromptDialogProperties>(TestKey(0xDEAD));
  Bstr message;
  EXPECT_EQ(static_cast<HRESULT>(0x847CEED2), prompt->get_wMessage(message.Out()));
  EXPECT_NE(WString::npos, TakeThreadErrorDescription().find(OLESTR("The control does not exist.")));

  // A member the dialog's object lacks is a failed call, written to the log
  // in error mode 2.
  auto login = Login();
  ASSERT_EQ(S_OK, login.Query<IqxCtrlBase>()->put_ErrorMode(2));
  Dialog().members[3].name = OLESTR("Account");
  Bstr userName;
  EXPECT_EQ(S_OK, login->get_wUserName(userName.Out()));
  ASSERT_EQ(1u, Log().size());
  EXPECT_EQ(OLESTR("An error occurred."), Log()[0].Text());
}

// Scripts see the members through the object's IDispatch, from the
// interfaces' type information; there is no read of the password.
TEST_F(PageDialogTest, ScriptsReachTheMembersByName) {
  const auto boxes = AddDialog({{OLESTR("TextBox"), OLESTR("Password")}});
  auto prompt = Prompt().Query<IDispatch>();
  auto login = Login().Query<IDispatch>();
  ASSERT_TRUE(prompt && login);
  UINT count = 0;
  EXPECT_EQ(S_OK, prompt->GetTypeInfoCount(&count));
  EXPECT_EQ(1u, count);

  auto idOf = [](IDispatch *object, const OLECHAR *name) {
    WString copy(name);
    LPOLESTR names[] = {copy.data()};
    DISPID id = DISPID_UNKNOWN;
    return SUCCEEDED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) ? id
                                                                                          : DISPID_UNKNOWN;
  };
  DISPPARAMS none{};
  Variant value;
  ASSERT_EQ(S_OK,
            prompt->Invoke(idOf(prompt.Get(), OLESTR("wValue")), IID_NULL, LOCALE_USER_DEFAULT,
                           DISPATCH_PROPERTYGET | DISPATCH_METHOD, &none, value.Out(), nullptr, nullptr));
  ASSERT_EQ(VT_BSTR, value.vt);
  EXPECT_EQ(WString(OLESTR("the dialog's value")), WString(value.bstrVal));

  const DISPID password = idOf(login.Get(), OLESTR("wPassword"));
  ASSERT_NE(DISPID_UNKNOWN, password);
  Variant text = Variant::Text(kPassword);
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS putParams{&text, &put, 1, 1};
  EXPECT_EQ(S_OK, login->Invoke(password, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &putParams,
                                nullptr, nullptr, nullptr));
  EXPECT_EQ(kPassword, TextOf(boxes[0]));
  Variant read;
  EXPECT_NE(S_OK, login->Invoke(password, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                                read.Out(), nullptr, nullptr));
  EXPECT_EQ(VT_EMPTY, read.vt);
  EXPECT_EQ(DISPID_UNKNOWN, idOf(prompt.Get(), OLESTR("wPassword"))) << "a prompt has no password";
}

}  // namespace
}  // namespace qxOpenAppHook::testing
