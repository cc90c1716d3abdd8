#include "plugins/opera/opera_engine_node_builder.h"

#include <optional>

#include "framework/driver/disp_driver.h"
#include "host_tree.h"
#include "plugins/opera/opera_identity.h"
#include "qxcom/query.h"

namespace qxOpenApps {
namespace {

using qx::com::ComPtr;
using qxOpenAppHook::CqxDispDriver;

// The object a member holds; empty when the object lacks the member or the
// value is no object.
ComPtr<IDispatch> ObjectMember(const CqxDispDriver &object, const OLECHAR *name) {
  DISPID member = DISPID_UNKNOWN;
  if (!object.FindDispId(name, &member)) return nullptr;
  const qx::com::Variant value = object.GetProperty(member);
  return value.vt == VT_DISPATCH ? ComPtr<IDispatch>(value.pdispVal) : nullptr;
}

// The engine of the page that shows the node's element; none when the
// element or its window cannot be reached. A failed read throws.
std::optional<OperaEngine> EngineOfPage(IUnknown *node) {
  ComPtr<IqxNode> hostNode = qx::com::TryQuery<IqxNode>(node);
  ComPtr<IDispatch> element;
  if (!hostNode || FAILED(hostNode->GetNativeObject(opera::kOpenAppType, element.ReleaseAndGetAddressOf())) ||
      !element) {
    return std::nullopt;
  }
  ComPtr<IDispatch> document = ObjectMember(CqxDispDriver(element.Get()), OLESTR("ownerDocument"));
  if (!document) return std::nullopt;
  ComPtr<IDispatch> window = ObjectMember(CqxDispDriver(document.Get()), OLESTR("defaultView"));
  if (!window) return std::nullopt;
  DISPID opera = DISPID_UNKNOWN;
  return CqxDispDriver(window.Get()).FindDispId(OLESTR("opera"), &opera) ? OperaEngine::kPresto
                                                                         : OperaEngine::kChromium;
}

}  // namespace

OperaEngineNodeBuilder::OperaEngineNodeBuilder(const GUID &key, OperaEngine engine) noexcept
    : CqxWebControlsNodeBuilder(key, opera::kOpenAppType), engine_(engine) {}

void OperaEngineNodeBuilder::BuildNode(IUnknown *node) {
  bool ours = false;
  // Quiet, as the base is: most nodes are no controls of either engine.
  try {
    ours = EngineOfPage(node) == engine_;
  } catch (...) {
  }
  if (ours) CqxWebControlsNodeBuilder::BuildNode(node);
}

}  // namespace qxOpenApps
