/*
 * Answers size and pixel requests from a picture that does not change after construction. GetSize
 * copies the width and height into an object of its own, so that object needs nothing from the
 * picture once it is made.
 */
#include "host/desktop/picture_object.h"

#include <new>

#include "qxcom/result.h"

namespace qx::host::desktop {
namespace {

class PictureSize : public qx::com::ComObject<qx::com::MultiThreaded, IqxPictureSizeImpl<PictureSize>>,
                    public RecordedObject {
 public:
  PictureSize(std::shared_ptr<CallRecorder> recorder, LONG width, LONG height)
      : RecordedObject(std::move(recorder), "PictureSize"), width_(width), height_(height) {}
  LONG STDMETHODCALLTYPE GetWidth() override {
    Record(7);
    return width_;
  }
  LONG STDMETHODCALLTYPE GetHeight() override {
    Record(9);
    return height_;
  }

 private:
  const LONG width_;
  const LONG height_;
};

}  // namespace

HRESULT PictureObject::GetSize(IqxPictureSize **size) {
  Record(8);
  QX_RETURN_E_POINTER_IF_NULL(size);
  *size = qx::com::MakeObject<PictureSize>(Recorder(), picture_->Width(), picture_->Height()).Detach();
  // The size object's reference went to the caller with Detach; a failed allocation left null
  // there, which is told apart here.
  return *size ? S_OK : E_OUTOFMEMORY;
}

DWORD PictureObject::GetPixel(LONG x, LONG y) {
  // The far edges are exclusive: in a picture 10 pixels wide, x = 9 is read and x = 10 is not.
  if (x < 0 || y < 0 || x >= picture_->Width() || y >= picture_->Height()) return kNoPixel;
  return picture_->At(x, y);
}

qx::com::ComPtr<IqxPicture> MakePictureObject(std::shared_ptr<CallRecorder> recorder,
                                              qx::host::render::Picture picture) {
  auto object = qx::com::MakeObject<PictureObject>(std::move(recorder), std::move(picture));
  if (!object) throw std::bad_alloc();
  return qx::com::ComPtr<IqxPicture>(object.Get());
}

}  // namespace qx::host::desktop
