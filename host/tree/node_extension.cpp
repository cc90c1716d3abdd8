#include "host/tree/node_extension.h"

namespace qx::host {

NodeExtension::NodeExtension(std::shared_ptr<CallRecorder> recorder, std::string nodeName,
                             qx::com::ComPtr<IDispatch> object)
    : RecordedObject(std::move(recorder), "NodeExtension", std::move(nodeName)), object_(std::move(object)) {}

HRESULT NodeExtension::GetDispatch(IDispatch **object) {
  Record(15);
  return object_.CopyTo(object);
}

}  // namespace qx::host
