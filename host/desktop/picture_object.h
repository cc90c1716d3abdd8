// A picture as the host hands it out: its size object, and the colour of a
// pixel as 0x00BBGGRR. A pixel outside the picture reads as CLR_INVALID
// (0xFFFFFFFF), which no colour of a picture is.
#pragma once
#include <memory>

#include "host/callrecord/recorded_object.h"
#include "host/render/picture.h"
#include "host_windows_impl.h"
#include "qxcom/object.h"

namespace qx::host::desktop {

inline constexpr DWORD kNoPixel = 0xFFFFFFFF;

class PictureObject : public qx::com::ComObject<qx::com::MultiThreaded, IqxPictureImpl<PictureObject>>,
                      public RecordedObject {
 public:
  PictureObject(std::shared_ptr<CallRecorder> recorder, qx::host::render::Picture picture)
      : RecordedObject(std::move(recorder), "Picture"),
        picture_(std::make_shared<const qx::host::render::Picture>(std::move(picture))) {}

  HRESULT STDMETHODCALLTYPE GetSize(IqxPictureSize **size) override;
  // Not recorded: a caller reads every pixel.
  DWORD STDMETHODCALLTYPE GetPixel(LONG x, LONG y) override;

 private:
  std::shared_ptr<const qx::host::render::Picture> picture_;
};

// A picture object for a picture (a capture of an element, say); throws
// std::bad_alloc.
qx::com::ComPtr<IqxPicture> MakePictureObject(std::shared_ptr<CallRecorder> recorder,
                                              qx::host::render::Picture picture);

}  // namespace qx::host::desktop
