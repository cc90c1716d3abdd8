#include "host/tree/node_enumerator.h"

#include "host/tree/node.h"
#include "qxcom/result.h"

namespace qx::host {

NodeEnumerator::NodeEnumerator(std::shared_ptr<CallRecorder> recorder, std::string parentName,
                               std::vector<qx::com::ComPtr<Node>> children)
    : RecordedObject(std::move(recorder), "NodeEnumerator", std::move(parentName)),
      children_(std::move(children)) {}

NodeEnumerator::~NodeEnumerator() = default;

HRESULT NodeEnumerator::HasMore(LONG *more) {
  Record(4);
  QX_RETURN_E_POINTER_IF_NULL(more);
  *more = next_ < children_.size() ? 1 : 0;
  return S_OK;
}

HRESULT NodeEnumerator::Next(IUnknown **child) {
  Record(6);
  QX_RETURN_E_POINTER_IF_NULL(child);
  *child = nullptr;
  if (next_ >= children_.size()) return S_FALSE;
  *child = static_cast<IqxNode *>(children_[next_++].Get());
  (*child)->AddRef();
  return S_OK;
}

}  // namespace qx::host
