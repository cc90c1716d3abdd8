// The children of a node as they were when the enumeration was asked for.
#pragma once
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host_tree_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class Node;

class NodeEnumerator
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxNodeEnumeratorImpl<NodeEnumerator>>,
      public RecordedObject {
 public:
  NodeEnumerator(std::shared_ptr<CallRecorder> recorder, std::string parentName,
                 std::vector<qx::com::ComPtr<Node>> children);
  ~NodeEnumerator() override;

  HRESULT STDMETHODCALLTYPE HasMore(LONG *more) override;
  // An empty child and S_FALSE past the last one.
  HRESULT STDMETHODCALLTYPE Next(IUnknown **child) override;

 private:
  std::vector<qx::com::ComPtr<Node>> children_;
  size_t next_ = 0;
};

}  // namespace qx::host
