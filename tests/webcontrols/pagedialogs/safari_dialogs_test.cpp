// Safari's prompt and login test objects read their dialog and find its
// text boxes under the Safari type; objects of another browser's type are
// not theirs.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "qxcom/bstr.h"
#include "webcontrols/pagedialogs/safari_page_dialogs.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Bstr;
using qx::com::ComPtr;
using qx::com::Variant;

template <typename Extender, typename Interface>
ComPtr<Interface> MakeSafariDialogObject() {
  Extender *extender = qx::com::CreateObject<Extender>();
  ComPtr<Interface> object(extender);
  extender->SetNodeKey(kDialogKey);
  return object;
}

class SafariDialogTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    Dialog().Add(OLESTR("Message"), Variant::Text(OLESTR("A note for the card:")));
    Dialog().Add(OLESTR("Value"), Variant::Text(OLESTR("Happy birthday")));
    Dialog().Add(OLESTR("UserName"), Variant::Text(OLESTR("guest")));
  }
};

TEST_F(SafariDialogTest, PromptAndLoginWorkOnTheDialogOfTheSafariType) {
  const auto boxes = AddDialog({{OLESTR("TextBox"), OLESTR("Value")},
                                {OLESTR("TextBox"), OLESTR("UserName")},
                                {OLESTR("TextBox"), OLESTR("Password")}},
                               qx::contract::kSafariType);
  auto prompt = MakeSafariDialogObject<CqxSafariControlPageDialogPrompt, IqxPromptDialogProperties>();
  auto login = MakeSafariDialogObject<CqxSafariControlPageDialogAuth, IqxAuthDialogProperties>();
  ASSERT_TRUE(prompt && login);
  Bstr message, value, userName;
  EXPECT_EQ(S_OK, prompt->get_wMessage(message.Out()));
  EXPECT_EQ(OLESTR("A note for the card:"), message.Str());
  EXPECT_EQ(S_OK, prompt->get_wValue(value.Out()));
  EXPECT_EQ(OLESTR("Happy birthday"), value.Str());
  EXPECT_EQ(S_OK, login->get_wUserName(userName.Out()));
  EXPECT_EQ(OLESTR("guest"), userName.Str());

  EXPECT_EQ(S_OK, prompt->put_wValue(Bstr(OLESTR("Enjoy")).Get()));
  EXPECT_EQ(S_OK, login->put_wUserName(Bstr(OLESTR("ada")).Get()));
  EXPECT_EQ(S_OK, login->put_wPassword(Bstr(OLESTR("Oolong-7431")).Get()));
  EXPECT_EQ(OLESTR("Enjoy"), TextOf(boxes[0]));
  EXPECT_EQ(OLESTR("ada"), TextOf(boxes[1]));
  EXPECT_EQ(OLESTR("Oolong-7431"), TextOf(boxes[2]));
  EXPECT_TRUE(Host().Log().Entries().empty());
  EXPECT_TRUE(prompt.Query<IDispatch>()) << "scripts reach it by dispatch";
}

TEST_F(SafariDialogTest, ADialogOfAnotherBrowsersTypeIsNotFound) {
  AddDialog({{OLESTR("TextBox"), OLESTR("Value")}});
  auto prompt = MakeSafariDialogObject<CqxSafariControlPageDialogPrompt, IqxPromptDialogProperties>();
  EXPECT_EQ(E_FAIL, prompt->put_wValue(Bstr(OLESTR("Enjoy")).Get())) << "no box of the Safari type";
  Bstr message;
  EXPECT_EQ(static_cast<HRESULT>(0x847CEED2), prompt->get_wMessage(message.Out()));
  EXPECT_FALSE(TakeThreadErrorDescription().empty());
}

}  // namespace
}  // namespace qxOpenAppHook::testing
