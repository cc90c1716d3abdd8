#include "webcontrols/templates/lazy_clicker.h"

#include "entry/services/host_service_cache.h"
#include "framework/errors/invoke_exception.h"
#include "framework/extender/top_level_nodes.h"
#include "qxregistrator.h"
#include "webcontrols/templates/click_agent.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

enum : int { kLocationProviderCreation = 4221 };

// The window the node of key is shown in; 0 when any step fails.
HWND WindowOfNodeKey(const GUID &key) {
  ComPtr<IqxObjectTree> tree = qxOpenApps::HostService<IqxObjectTree>();
  ComPtr<IUnknown> node;
  if (!tree || FAILED(tree->GetNodeByKey(key, node.ReleaseAndGetAddressOf()))) return nullptr;
  ComPtr<IqxNodeHostWindow> shown = node.Query<IqxNodeHostWindow>();
  HWND window = nullptr;
  if (!shown || FAILED(shown->GetHostWindow(&window))) return nullptr;
  return window;
}

// The key of the node to click window through: nodeKey when its node shows
// window, else the node a top-level node finds for window, else none.
GUID NodeKeyForWindow(const GUID &nodeKey, HWND window) {
  if (WindowOfNodeKey(nodeKey) == window) return nodeKey;
  ComPtr<IrzKeyItem> owner = FindThroughTopLevelNodes(window, [](IUnknown *shown) {
                               return ComPtr<IUnknown>(shown).Query<IrzKeyItem>().Query<IUnknown>();
                             }).Query<IrzKeyItem>();
  GUID key = GUID_NULL;
  if (owner) owner->GetKey(&key);
  return key;
}

}  // namespace

VARIANT_BOOL CqxLazyClicker::CqxLazyClicker_ClickInfoProvider::GetActionRect(RECT *rect) {
  if (!rect) return VARIANT_FALSE;
  *rect = rect_;
  return VARIANT_TRUE;
}

void CqxLazyClicker::ClickRect(const GUID &nodeKey, HWND window, const RECT &rect, LONG x, LONG y, LONG shift,
                               bool doubleClick, int button, bool useWindowObject) {
  const GUID key = useWindowObject ? NodeKeyForWindow(nodeKey, window) : nodeKey;
  ComPtr<IqxWin32CtrlStdActionsWindow> provider(
      qx::com::CreateObject<CqxLazyClicker_ClickInfoProvider>(window, rect));
  if (!provider) throw CqxBadHRInvokeException(E_OUTOFMEMORY, kLocationProviderCreation);
  ComPtr<IqxClickAgent> agent = CreateClickAgent(key, provider.Get());
  ClickWithAgent(agent.Get(), button, doubleClick, x, y, shift);
}

}  // namespace qxOpenAppHook
