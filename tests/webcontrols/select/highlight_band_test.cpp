#include <gtest/gtest.h>

#include <array>

#include "fake_desktop.h"
#include "qxtest/failure_of.h"
#include "webcontrols/select/highlight_band.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::host::render::Area;
using qx::host::render::Colour;
using qx::host::render::Picture;
// left, top, right, bottom
using Edges = std::array<LONG, 4>;

constexpr LONG kWidth = 40, kHeight = 20;
constexpr Colour kWhite = 0xFFFFFF;

// Asked of the system, so the tests follow the colours set on the machine. The value is laid out
// as 0x00BBGGRR, with red in the lowest byte.
Colour Highlight() { return GetSysColor(COLOR_HIGHLIGHT); }

Picture WithRows(std::initializer_list<LONG> rows, Colour colour, LONG left = 0, LONG right = kWidth) {
  Picture picture(kWidth, kHeight, kWhite);
  // Right and bottom edges are exclusive, so row to row + 1 paints a single line.
  for (LONG row : rows) picture.Fill(Area{left, row, right, row + 1}, colour);
  return picture;
}

// The pointer keeps the picture alive during the search, and the edges go into an array because
// RECT has no equality operator.
Edges BandOf(Picture pixels) {
  qx::com::ComPtr<IqxPicture> picture(qx::com::CreateObject<FakePicture>(std::move(pixels)));
  const RECT band = FindHighlightBand(picture.Get());
  return {band.left, band.top, band.right, band.bottom};
}

// Of rows 5, 10 to 13 and 17 only the run counts, giving top 10 and an exclusive bottom of 14. Row
// 19 has no row after it and counts on its own, while the single row 3 is passed over. A highlight
// painted from column 3 up to 38 narrows the band to those columns.
TEST(HighlightBandTest, ABandStartsAndEndsWithTwoHighlightedRowsInARow) {
  const struct Case {
    const char *name;
    Picture picture;
    Edges band;
  } cases[] = {
      {"single rows before and after the band are left out",
       WithRows({5, 10, 11, 12, 13, 17}, Highlight()),
       {0, 10, kWidth, 14}},
      {"two adjacent rows are a band", WithRows({5, 8, 9}, Highlight()), {0, 8, kWidth, 10}},
      {"a band on the last row", WithRows({3, 19}, Highlight()), {0, 19, kWidth, 20}},
      {"columns outside the highlight are trimmed",
       WithRows({10, 11, 12}, Highlight(), 3, kWidth - 2),
       {3, 10, kWidth - 2, 13}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BandOf(c.picture), c.band);
  }
}

// Every pixel but the highlight weighs 255. The pictures are wide and tall
// enough that one pixel more or less is finer than a tenth of a span, so that
// the thresholds show exactly.

// With a white row of 400 pixels the heaviest and a wholly highlighted row
// the lightest, a row belongs to the band up to one tenth of that span below
// the heaviest: 360 other pixels, not 361.
TEST(HighlightBandTest, ARowCountsUpToOneTenthBelowTheHeaviestRow) {
  constexpr LONG kWide = 400;
  for (const auto &[highlighted, band] :
       {std::pair{LONG{40}, Edges{0, 10, 40, 12}}, {LONG{39}, Edges{0, kHeight, kWide, kHeight}}}) {
    SCOPED_TRACE(::testing::Message() << highlighted << " highlighted pixels");
    Picture picture(kWide, kHeight, kWhite);
    picture.Fill(Area{0, 0, kWide, 1}, Highlight());
    picture.Fill(Area{0, 10, highlighted, 12}, Highlight());
    EXPECT_EQ(BandOf(picture), band);
  }
}

// Within the band's rows, a column counts up to one tenth above the lightest
// column: with the lightest showing 100 other pixels, 110 are inside and 111
// outside. The other pixels are spread so that no row of the band comes near
// the white rows above it.
TEST(HighlightBandTest, AColumnCountsUpToOneTenthAboveTheLightestColumn) {
  constexpr LONG kBandTop = 10, kBandRows = 250, kTall = kBandTop + kBandRows;
  for (const auto &[edgePixels, left] : {std::pair{LONG{110}, LONG{0}}, {LONG{111}, LONG{1}}}) {
    SCOPED_TRACE(::testing::Message() << edgePixels << " other pixels in the first column");
    Picture picture(kWidth, kTall, kWhite);
    picture.Fill(Area{0, kBandTop, kWidth, kTall}, Highlight());
    for (LONG x = 0; x < kWidth; ++x) {
      for (LONG k = 0; k < (x == 0 ? edgePixels : 100); ++k) {
        const LONG y = kBandTop + (x + 2 * k) % kBandRows;
        picture.Fill(Area{x, y, x + 1, y + 1}, kWhite);
      }
    }
    EXPECT_EQ(BandOf(picture), (Edges{left, kBandTop, kWidth, kTall}));
  }
}

// Flipping 0x0F0F0F changes only low bits and still matches, while 0x100000 flips the lowest of
// blue's high four bits and 0x000080 the top bit of red. The second accepted colour is fixed, not
// a system one: 0xF09010 with low bits added is 0xFA9B1C, and it still matches.
TEST(HighlightBandTest, OnlyTheHighFourBitsOfEachChannelCount) {
  const struct Case {
    const char *name;
    Colour colour;
    bool counts;
  } cases[] = {
      {"the highlight", Highlight(), true},
      {"the low four bits of every channel differ", Highlight() ^ 0x0F0F0F, true},
      {"a high bit of blue differs", Highlight() ^ 0x100000, false},
      {"a high bit of red differs", Highlight() ^ 0x000080, false},
      {"the highlight of a list without the focus", 0xF09010 | 0x0A0B0C, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A colour that does not count leaves every row alike: the band is the whole picture.
    EXPECT_EQ(BandOf(WithRows({6, 7, 8}, c.colour)),
              c.counts ? (Edges{0, 6, kWidth, 9}) : (Edges{0, 0, kWidth, kHeight}));
  }
}

// A picture whose size or pixels cannot be read.
class BrokenPicture
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::host::IqxPictureImpl<BrokenPicture>,
                                qx::host::IqxPictureSizeImpl<BrokenPicture>> {
 public:
  // The faults follow the order of reading: the size object, then its width and height, then the
  // pixels.
  enum class Fault { kSize, kExtent, kPixel };
  explicit BrokenPicture(Fault fault) : fault_(fault) {}

  HRESULT STDMETHODCALLTYPE GetSize(IqxPictureSize **size) override {
    *size = nullptr;
    if (fault_ == Fault::kSize) return E_ACCESSDENIED;
    *size = this;
    AddRef();
    return S_OK;
  }
  // A negative width is an error that comes without a result code, unlike a failed GetSize.
  LONG STDMETHODCALLTYPE GetWidth() override { return fault_ == Fault::kExtent ? -1 : 4; }
  LONG STDMETHODCALLTYPE GetHeight() override { return 4; }
  // Each pixel fails whatever the fault is; the other two faults have to stop the search before it
  // gets here.
  DWORD STDMETHODCALLTYPE GetPixel(LONG, LONG) override { return 0xFFFFFFFF; }
  HRESULT NotImplemented(const char *, int) const { return E_NOTIMPL; }

 private:
  Fault fault_;
};

// A failing GetSize keeps its own code, E_ACCESSDENIED. The bad width and the bad pixel bring no
// code, so they surface as E_UNEXPECTED and E_FAIL. The number in front of the code tells the
// places apart.
TEST(HighlightBandTest, AFailedReadNamesItsPlace) {
  const struct Case {
    const char *name;
    BrokenPicture::Fault fault;
    HRESULT result;
    const OLECHAR *place;
  } cases[] = {
      {"the size object", BrokenPicture::Fault::kSize, E_ACCESSDENIED, OLESTR("\n47 0x80070005")},
      {"a negative width", BrokenPicture::Fault::kExtent, E_UNEXPECTED, OLESTR("\n52 0x8000ffff")},
      {"a pixel", BrokenPicture::Fault::kPixel, E_FAIL, OLESTR("\n11 0x80004005")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    qx::com::ComPtr<IqxPicture> picture(qx::com::CreateObject<BrokenPicture>(c.fault));
    const auto failure = FailureOf<CqxBadHRInvokeException>([&] { (void)FindHighlightBand(picture.Get()); });
    // Stops the case if no exception of the expected type came, since the failure is dereferenced
    // below.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Result(), c.result);
    EXPECT_NE(failure->Details().find(c.place), qx::com::WString::npos);
  }
}

}  // namespace
}  // namespace qxOpenAppHook::testing
