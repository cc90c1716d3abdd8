/*
 * Builds an in-memory picture that is white except for one band in the highlight colour, giving
 * the band search and the pixel-reading baseline the same known data. The constructor fills the
 * array once and GetPixel only reads it afterwards.
 */
#include "bench_picture.h"

#include <vector>

#include "host_windows_impl.h"
#include "qxcom/object.h"

namespace qxbench {
namespace {

// Pixels in a plain array; the picture is its own size object.
class ListPicture : public qx::com::ComObject<qx::com::MultiThreaded, qx::host::IqxPictureImpl<ListPicture>,
                                              qx::host::IqxPictureSizeImpl<ListPicture>> {
 public:
  ListPicture() : pixels_(static_cast<size_t>(kPictureWidth) * kPictureHeight, 0xFFFFFF) {
    const DWORD highlight = GetSysColor(COLOR_HIGHLIGHT);
    for (LONG y = kBandTop; y < kBandBottom; ++y)
      for (LONG x = kBandLeft; x < kBandRight; ++x)
        pixels_[static_cast<size_t>(y) * kPictureWidth + x] = highlight;
  }

  HRESULT STDMETHODCALLTYPE GetSize(IqxPictureSize **size) override {
    *size = this;
    // The caller gets its own reference to this same object and has to release it.
    AddRef();
    return S_OK;
  }
  LONG STDMETHODCALLTYPE GetWidth() override { return kPictureWidth; }
  LONG STDMETHODCALLTYPE GetHeight() override { return kPictureHeight; }
  DWORD STDMETHODCALLTYPE GetPixel(LONG x, LONG y) override {
    // Pixels lie row by row and x and y must be inside the picture: (4, 500) reads element 500 *
    // 1920 + 4 = 960004.
    return pixels_[static_cast<size_t>(y) * kPictureWidth + static_cast<size_t>(x)];
  }
  HRESULT NotImplemented(const char *, int) const { return E_NOTIMPL; }

 private:
  std::vector<DWORD> pixels_;
};

}  // namespace

qx::com::ComPtr<IqxPicture> MakeListPicture() { return qx::com::MakeObject<ListPicture>(); }

}  // namespace qxbench
