// The Presto list box's provider of an item's rectangle: the host's click
// agent may click a point only where the page's own object for the list box
// says it can be clicked.
#include <gtest/gtest.h>

#include "qxtest/scripted_element.h"
#include "webcontrols/presto/opera_control_list_box.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;

const HWND kListWindow = reinterpret_cast<HWND>(0x5A1);

TEST(PrestoOptionRectProviderTest, APointThePageDoesNotCallAccessibleIsRefused) {
  const struct {
    const char *what;
    Variant answer;
    VARIANT_BOOL accessible;
  } cases[] = {
      {"accessible", Variant::Bool(true), VARIANT_TRUE},
      {"not accessible", Variant::Bool(false), VARIANT_FALSE},
      {"an answer that is no boolean", Variant::Text(OLESTR("maybe")), VARIANT_FALSE},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ComPtr<ScriptedElement> operaObject = qx::com::MakeObject<ScriptedElement>();
    operaObject->Add(OLESTR("CheckPointAccessible"), c.answer);
    ComPtr<IqxWin32CtrlStdActionsWindow> provider(
        qx::com::CreateObject<CqxOperaControlListBox::COptionRectProvider>(
            kListWindow, CqxDispDriver(operaObject->AsDispatch()), RECT{10, 20, 110, 37}));

    EXPECT_EQ(provider->IsPointAccessible(12, 34), c.accessible);

    ASSERT_EQ(operaObject->Calls().size(), 1u);
    const auto &arguments = operaObject->Calls()[0].arguments;  // last first
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[1].lVal, 12);
    EXPECT_EQ(arguments[0].lVal, 34);
  }
}

}  // namespace
}  // namespace qxOpenAppHook::testing
