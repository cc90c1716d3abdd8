/*
 * Hands out builders by index or answers with a preset failure, and lets each builder log the node
 * it is offered before it attaches its test objects. The builders of one plug-in share a single
 * log, so the offers stand there in the order they came.
 */
#include "test_plugins.h"

#include "host/webnodes/dispatch_read.h"

namespace qx::host::testing {

void TestBuilder::BuildNode(IUnknown *object) {
  qx::com::ComPtr<IqxNode> node;
  if (!object || FAILED(object->QueryInterface(__uuidof(IqxNode),
                                               reinterpret_cast<void **>(node.ReleaseAndGetAddressOf()))))
    return;
  OfferedNode offered{};
  node->GetKey(&offered.key);
  node->GetNodeType(&offered.type);
  qx::com::ComPtr<IDispatch> native;
  if (SUCCEEDED(node->GetNativeObject(type_, native.ReleaseAndGetAddressOf()))) {
    offered.what = webnodes::ReadText(native.Get(), OLESTR("tagName"));
    if (offered.what.empty()) offered.what = webnodes::ReadText(native.Get(), OLESTR("ObjectType"));
  }
  log_->offered.push_back(offered);
  for (LONG priority : priorities_) {
    auto testObject = qx::com::MakeObject<TestObject>();
    node->AttachObject(__uuidof(IDispatch), testObject.Get(),
                       qx::com::Bstr(PriorityName(priority).c_str()).Get(), priority);
  }
}

HRESULT TestPlugin::GetNodeBuilder(LONG index, IqxSysNodeBuilder **builder) {
  asked_.push_back(index);
  *builder = nullptr;
  // An index outside the preset list makes at() throw, so callers must stay below
  // GetNodeBuilderCount.
  const HRESULT answer = setup_.builders.at(static_cast<size_t>(index));
  if (answer != S_OK) return answer;
  auto made = qx::com::MakeObject<TestBuilder>(setup_.type, setup_.priorities, log_);
  // QueryInterface adds the reference the caller receives; the local one ends on return.
  return made->QueryInterface(__uuidof(IqxSysNodeBuilder), reinterpret_cast<void **>(builder));
}

}  // namespace qx::host::testing
