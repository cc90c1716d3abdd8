/*
 * Turns a capture number into a picture object, which takes over the picture that the desktop
 * returned.
 */
#include "host/desktop/picture_service.h"

#include "host/desktop/picture_object.h"
#include "qxcom/result.h"

namespace qx::host::desktop {

HRESULT PictureService::GetPicture(LONG capture, IqxPicture **picture) {
  Record(13, capture);
  QX_RETURN_E_POINTER_IF_NULL(picture);
  *picture = nullptr;
  std::optional<qx::host::render::Picture> kept = desktop_->Capture(capture);
  // The caller's pointer is already null here, so an unknown number leaves no stale object behind.
  if (!kept) return E_INVALIDARG;
  auto object = qx::com::MakeObject<PictureObject>(Recorder(), std::move(*kept));
  *picture = object.Detach();
  return *picture ? S_OK : E_OUTOFMEMORY;
}

}  // namespace qx::host::desktop
