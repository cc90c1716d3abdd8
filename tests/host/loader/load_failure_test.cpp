// How the host tells a refused load: the library's account first, then the
// code and the system's text of it, a Windows error number by its own text.
#include <gtest/gtest.h>

#include "host/loader/load_failure.h"
#include "system_text.h"

namespace qx::host {
namespace {

using qx::com::WString;
using testing::SystemText;

TEST(LoadFailureText, AccountFirstThenTheCodeAndItsText) {
  const struct {
    HRESULT code;
    const OLECHAR *account;
    WString expected;
  } cases[] = {
      {HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND), OLESTR(""),
       OLESTR("0x8007007E: ") + SystemText(ERROR_MOD_NOT_FOUND)},
      {HRESULT_FROM_WIN32(ERROR_DLL_INIT_FAILED), OLESTR("cannot read x.tlb: missing"),
       OLESTR("cannot read x.tlb: missing (0x8007045A: ") + SystemText(ERROR_DLL_INIT_FAILED) + OLESTR(")")},
      // a code the system has no text for
      {static_cast<HRESULT>(0x8004ABCD), OLESTR(""), OLESTR("0x8004ABCD")},
  };
  ASSERT_FALSE(SystemText(ERROR_MOD_NOT_FOUND).empty());
  for (const auto &c : cases) EXPECT_EQ(c.expected, LoadFailureText(c.code, c.account));
}

}  // namespace
}  // namespace qx::host
