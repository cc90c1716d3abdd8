/*
 * Obtains a click agent from the host's input service and drives it. CreateClickAgent sets the
 * agent's error and log modes before returning it; ClickWithAgent then turns a button number and a
 * double-click flag into one of six agent calls. Both report failure by throwing.
 */
#include "webcontrols/templates/click_agent.h"

#include "entry/services/host_service_cache.h"
#include "framework/errors/error_description.h"
#include "framework/errors/throw_if_failed.h"
#include "qxcontrolbase.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

enum : int { kLocationNoInputService = 4211, kLocationAgentCreation = 4212, kLocationAgentClick = 4213 };

// The agent's failures reach its creator instead of the test log.
constexpr LONG kAgentErrorMode = emRethrow;
constexpr LONG kAgentLogActions = 0;

}  // namespace

ComPtr<IqxClickAgent> CreateClickAgent(const GUID &nodeKey, IqxWin32CtrlStdActionsWindow *provider) {
  ComPtr<IqxInputService> input = qxOpenApps::HostService<IqxInputService>();
  if (!input) throw CqxBadHRInvokeException(E_NOINTERFACE, kLocationNoInputService);
  ComPtr<IqxClickAgent> agent;
  const HRESULT hr = input->CreateClickAgent(nodeKey, provider, agent.ReleaseAndGetAddressOf());
  // Only S_OK with an agent passes: S_FALSE is thrown with its own code, and S_OK with a null
  // agent becomes E_POINTER.
  if (hr != S_OK || !agent)
    throw CqxBadHRInvokeException(hr == S_OK ? E_POINTER : hr, kLocationAgentCreation);
  // An agent that does not answer IqxCtrlBase is still returned, just without these modes; the
  // setters' results are ignored.
  if (ComPtr<IqxCtrlBase> control = agent.Query<IqxCtrlBase>()) {
    (void)control->put_ErrorMode(kAgentErrorMode);
    (void)control->put_LogActions(kAgentLogActions);
  }
  return agent;
}

void ClickWithAgent(IqxClickAgent *agent, int button, bool doubleClick, LONG x, LONG y, LONG shift) {
  HRESULT hr;
  switch (button) {
    case 0:
      hr = doubleClick ? agent->DblClick(x, y, shift) : agent->Click(x, y, shift);
      break;
    case 1:
      hr = doubleClick ? agent->DblClickR(x, y, shift) : agent->ClickR(x, y, shift);
      break;
    case 2:
      hr = doubleClick ? agent->DblClickM(x, y, shift) : agent->ClickM(x, y, shift);
      break;
    // Button 3, for example, ends here before the agent is called.
    default:
      throw CqxBadHRInvokeException(E_INVALIDARG, kLocationAgentClick);
  }
  if (FAILED(hr)) throw DecodeThreadError(hr, kLocationAgentClick);
}

}  // namespace qxOpenAppHook
