// What a reader sees of the host's pictures and report, in the real
// browser: the report of the examples (as scripts/demo plays them) fits a
// screen 1280 pixels wide, and each error picture of the failing select
// example is the browser's window with the select framed, on both engines.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "chromium_test.h"
#include "host/render/marked_window.h"
#include "host/report/png_image.h"
#include "program/program_run.h"
#include "program_log.h"

namespace qx::host::engine::testing {
namespace {

namespace fs = std::filesystem;
using qx::host::render::Picture;

class ReportTest : public ChromiumTest {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("qx-report-" + std::to_string(getpid()));
    fs::create_directories(work_);
  }
  void TearDown() override {
    ChromiumTest::TearDown();
    fs::remove_all(work_);
  }

  void Run(std::vector<std::string> arguments, int status) {
    const auto run = qx::host::testing::RunProgram(QX_HOST_PROGRAM, arguments);
    ASSERT_EQ(status, run.status) << run.output;
  }
  std::int32_t Number(IDispatch *object, const WString &name) {
    Variant value = Get(object, name);
    EXPECT_EQ(S_OK, VariantChangeType(&value, &value, 0, VT_I4));
    return value.lVal;
  }

  fs::path work_;
};

TEST_F(ReportTest, TheExamplesReportFitsAScreen1280PixelsWide) {
  std::vector<std::string> arguments{"run"};
  for (const char *folder : {QX_EXAMPLES, QX_EXAMPLES "/recording"})
    for (const auto &file : fs::directory_iterator(folder))
      if (file.path().extension() == ".js") arguments.push_back(file.path().string());
  const fs::path report = work_ / "report.html";
  arguments.insert(arguments.end(), {"--browser", "chrome", "--jobs", "4", "--report", report.string()});
  Run(arguments, 1);
  std::ifstream in(report);
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(std::string::npos,
            html.find("failing_select.js:6\npage.find(&quot;#tea&quot;).SelectItem(&quot;Mint&quot;);"
                      "</div><details class=\"full\">"))
      << "the failed step's file, line and statement right above its picture";

  PageOptions options;
  options.placement.viewWidth = 1280;
  options.placement.viewHeight = 800;
  page_ = Engine().LoadFile(report, options);
  const ComPtr<IDispatch> root = ObjectOf(Get(page_->Document().Get(), u"documentElement"));
  // The view is 1280 wide with its vertical scroll bar.
  EXPECT_LE(Number(root.Get(), u"scrollWidth"), Number(root.Get(), u"clientWidth"))
      << "nothing reaches past the screen's right edge";
  int pictures = 0;
  for (const ElementEntry &entry : page_->Elements()) {
    const WString tag = TextOf(Get(entry.object.Get(), u"tagName"));
    if (tag != u"IMG" && tag != u"TH" && tag != u"TD") continue;
    pictures += tag == u"IMG";
    EXPECT_LE(page_->ElementRect(entry.id).value_or(Rect{}).right, 1280)
        << "every column and picture in view";
  }
  EXPECT_GE(pictures, 3) << "the failing examples' pictures";
}

// The frame of the marking colour in the picture: its outer rectangle, or
// an empty one when the marking is no closed frame.
Rect MarkIn(const Picture &picture) {
  Rect mark{picture.Width(), picture.Height(), 0, 0};
  for (std::int32_t y = 0; y < picture.Height(); ++y)
    for (std::int32_t x = 0; x < picture.Width(); ++x)
      if (picture.At(x, y) == qx::host::render::kMarkColour)
        mark = {std::min(mark.left, x), std::min(mark.top, y), std::max(mark.right, x + 1),
                std::max(mark.bottom, y + 1)};
  if (mark.Empty()) return {};
  for (std::int32_t x = mark.left; x < mark.right; ++x)
    if (picture.At(x, mark.top) != qx::host::render::kMarkColour ||
        picture.At(x, mark.bottom - 1) != qx::host::render::kMarkColour)
      return {};
  return mark;
}

TEST_F(ReportTest, TheFailingSelectsPicturesShowTheWindowWithTheSelectFramed) {
  page_ = Engine().LoadFile(fs::path(QX_EXAMPLES) / "shop.html", PageOptions{});
  const Rect chromiumSelect = *page_->ElementRect(IdOf(u"tea"));
  page_.reset();
  for (const char *engine : {"builtin", "chromium"}) {
    SCOPED_TRACE(engine);
    const PlayedRun played =
        PlayTests({fs::path(QX_EXAMPLES) / "failing_select.js"}, "chrome", engine, work_ / "run.jsonl");
    ASSERT_EQ(1, played.run.status) << played.run.output;
    int errors = 0;
    for (const nlohmann::json &line : played.log) {
      if (line.value("kind", "") != "error") continue;
      SCOPED_TRACE(line.value("text", ""));
      ++errors;
      const Picture picture =
          qx::host::report::DecodePng(qx::host::report::FromBase64(line["picture"].get<std::string>()));
      EXPECT_EQ(800, picture.Width()) << "the browser's window, not the desktop";
      EXPECT_EQ(600, picture.Height());
      const Rect mark = MarkIn(picture);
      ASSERT_FALSE(mark.Empty()) << "a frame marks the element";
      // Two lines a pixel away from the element: the element is 6 smaller each way.
      const std::int32_t width = mark.Width() - 6, height = mark.Height() - 6;
      if (std::string(engine) == "chromium") {
        EXPECT_EQ(chromiumSelect.Width(), width);
        EXPECT_EQ(chromiumSelect.Height(), height);
      } else {
        EXPECT_EQ(22, height) << "a single-line select's height";
        EXPECT_GT(width, 60);
      }
    }
    EXPECT_EQ(1, errors);
  }
}

}  // namespace
}  // namespace qx::host::engine::testing
