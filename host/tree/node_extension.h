// A named extension of a node, found through the node's extension lookup; it
// hands out the extension's dispatch object.
#pragma once
#include "host/callrecord/recorded_object.h"
#include "host_tree_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class NodeExtension : public qx::com::ComObject<qx::com::MultiThreaded, IqxNodeExtensionImpl<NodeExtension>>,
                      public RecordedObject {
 public:
  NodeExtension(std::shared_ptr<CallRecorder> recorder, std::string nodeName,
                qx::com::ComPtr<IDispatch> object);

  HRESULT STDMETHODCALLTYPE GetDispatch(IDispatch **object) override;

 private:
  qx::com::ComPtr<IDispatch> object_;
};

}  // namespace qx::host
