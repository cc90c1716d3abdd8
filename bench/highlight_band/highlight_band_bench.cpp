// What FindHighlightBand costs on a 1920 x 1080 picture with one band of
// eighteen highlighted rows, against the baseline of reading every pixel of
// the same picture once through the same interface, in the same run.
#include <cstdint>
#include <cstdio>

#include "bench_picture.h"
#include "call_cases.h"
#include "webcontrols/select/highlight_band.h"

namespace {

using callbench::CallLoop;
using callbench::Keep;

constexpr const char *kBaseline = "ReadEveryPixel";
constexpr const char *kBand = "FindHighlightBand";

void ReadEveryPixel(CallLoop &loop) {
  const auto picture = qxbench::MakeListPicture();
  IqxPicture *pixels = picture.Get();
  loop.Run([pixels] {
    std::uint64_t sum = 0;
    for (LONG y = 0; y < qxbench::kPictureHeight; ++y)
      for (LONG x = 0; x < qxbench::kPictureWidth; ++x) sum += pixels->GetPixel(x, y);
    Keep(sum);
  });
}

void FindBand(CallLoop &loop) {
  const auto picture = qxbench::MakeListPicture();
  IqxPicture *pixels = picture.Get();
  const RECT band = qxOpenAppHook::FindHighlightBand(pixels);
  if (band.left != qxbench::kBandLeft || band.top != qxbench::kBandTop || band.right != qxbench::kBandRight ||
      band.bottom != qxbench::kBandBottom) {
    std::fprintf(stderr, "the band found is (%ld, %ld, %ld, %ld)\n", static_cast<long>(band.left),
                 static_cast<long>(band.top), static_cast<long>(band.right), static_cast<long>(band.bottom));
  }
  loop.Run([pixels] { Keep(qxOpenAppHook::FindHighlightBand(pixels)); });
}

}  // namespace

std::vector<callbench::CallCase> callbench::CallCases() {
  return {{kBaseline, ReadEveryPixel}, {kBand, FindBand}};
}

void callbench::ReportTimings(const Timings &timings) {
  PrintRatios(timings, kBaseline);
  std::printf("\nTarget: %s within 2x of %s.\n", kBand, kBaseline);
}
