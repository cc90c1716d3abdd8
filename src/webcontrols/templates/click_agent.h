// The host's item click agent: bound to a node and to a provider of the
// rectangle to click, it clicks a point of that rectangle.
#pragma once
#include "host_input.h"
#include "qxclickprovider.h"
#include "qxcom/com_ptr.h"

namespace qxOpenAppHook {

// A coordinate of (kDefaultPoint, kDefaultPoint): the centre of the rectangle.
inline constexpr LONG kDefaultPoint = -1;

// The agent for the node of nodeKey and the provider. Its error mode is 4,
// so its failures come back to the caller, and its action logging 0: the
// caller writes its own entries. A failed host call when the host gives none.
qx::com::ComPtr<IqxClickAgent> CreateClickAgent(const GUID &nodeKey, IqxWin32CtrlStdActionsWindow *provider);

// The agent's member for (button, doubleClick): button 0 left, 1 right, 2
// middle; (x, y) relative to the provider's rectangle, (kDefaultPoint,
// kDefaultPoint) its centre. A failure the agent reports is rethrown as the
// record it carries: the member that asked for the click fails rather than
// log a click that did not happen.
void ClickWithAgent(IqxClickAgent *agent, int button, bool doubleClick, LONG x, LONG y, LONG shift);

}  // namespace qxOpenAppHook
