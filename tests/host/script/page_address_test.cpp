// What browser.open(...) is given: paths relative to the test's folder,
// file: URLs percent-decoded, data: URLs as the page's HTML, whether
// percent-encoded or in base64, and a data: URL that cannot be read refused.
#include <gtest/gtest.h>

#include "host/script/native_call.h"
#include "host/script/page_address.h"

namespace qx::host::script {
namespace {

TEST(PageAddressTest, PathsAndFileUrlsNameFiles) {
  struct Case {
    const char *given;
    const char *file;
  };
  const Case cases[] = {
      {"shop.html", "/tests/shop.html"},
      {"/pages/shop.html", "/pages/shop.html"},
      {"file:///pages/my%20shop.html", "/pages/my shop.html"},
      {"FILE:///pages/shop.html", "/pages/shop.html"},
      {"file:pages/shop.html", "/tests/pages/shop.html"},
  };
  for (const Case &c : cases) {
    const PageAddress address = ReadPageAddress(c.given, "/tests");
    EXPECT_FALSE(address.html) << c.given;
    EXPECT_EQ(std::filesystem::path(c.file), address.file) << c.given;
  }
}

TEST(PageAddressTest, DataUrlsGiveThePagesHtml) {
  struct Case {
    const char *given;
    const char *html;
  };
  const Case cases[] = {
      {"data:text/html,<p>Tea%20&amp;%20cake</p>", "<p>Tea &amp; cake</p>"},
      {"data:text/html;charset=utf-8,%3Cb%3E%E2%82%AC%3C/b%3E", "<b>\xE2\x82\xAC</b>"},
      {"data:text/html;base64,PHA+VGVhPC9wPg==", "<p>Tea</p>"},
      {"data:,plain", "plain"},
      {"data:text/html,50%", "50%"},
  };
  for (const Case &c : cases) {
    const PageAddress address = ReadPageAddress(c.given, "/tests");
    ASSERT_TRUE(address.html) << c.given;
    EXPECT_EQ(c.html, *address.html) << c.given;
  }
  EXPECT_THROW(ReadPageAddress("data:text/html<p>no comma</p>", "/tests"), ScriptError);
  EXPECT_THROW(ReadPageAddress("data:text/html;base64,not base64!", "/tests"), ScriptError);
}

}  // namespace
}  // namespace qx::host::script
