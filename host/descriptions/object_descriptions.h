// The host's question for the scripting methods of an open application's
// objects: a request naming the object type, and the answer read back from
// the variant array of method-call information objects.
#pragma once
#include <optional>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host_project_settings_impl.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"

namespace qx::host {

class ObjectDescriptionRequest
    : public qx::com::ComObject<qx::com::MultiThreaded,
                                IqxObjectDescriptionRequestImpl<ObjectDescriptionRequest>>,
      public RecordedObject {
 public:
  ObjectDescriptionRequest(std::shared_ptr<CallRecorder> recorder, const GUID &type);

  HRESULT STDMETHODCALLTYPE GetObjectType(GUID *type) override;

 private:
  const GUID type_;
};

struct MethodDescription {
  qx::com::WString name;
  std::vector<qx::com::WString> parameters;
  bool isMethod;
  bool isHidden;
};

// What the provider (an IqxOpenApplicationObjectDescriptionProvider)
// describes for the type; none when it answers false. Throws
// std::runtime_error for an answer that is not an array of variants each
// holding a method-call information object, or whose objects cannot be read.
std::optional<std::vector<MethodDescription>> ReadObjectDescriptions(
    const std::shared_ptr<CallRecorder> &recorder, IUnknown *provider, const GUID &type);

}  // namespace qx::host
