/*
 * Answers with the id given at construction, which is also passed to RecordedObject as text;
 * nothing changes it afterwards.
 */
#include "host/playback/playback_object.h"

#include "qxcom/result.h"

namespace qx::host {

PlaybackObject::PlaybackObject(std::shared_ptr<CallRecorder> recorder, LONG id)
    : RecordedObject(std::move(recorder), "PlaybackObject", std::to_string(id)), id_(id) {}

HRESULT PlaybackObject::GetId(LONG *id) {
  Record(10);
  QX_RETURN_E_POINTER_IF_NULL(id);
  *id = id_;
  return S_OK;
}

}  // namespace qx::host
