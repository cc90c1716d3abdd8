// A node's control object whose clicks the page answers: it keeps each
// click and then runs what the test says the page does, as a browser
// toggles a check box or replaces the page.
#pragma once
#include <functional>
#include <vector>

#include "host_tree_impl.h"
#include "qxcom/object.h"

namespace qxOpenAppHook::testing {

struct ClickPoint {
  LONG x, y, shift;
  friend bool operator==(const ClickPoint &, const ClickPoint &) = default;
};

class ReactingControl
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::host::IqxMouseActionsImpl<ReactingControl>> {
 public:
  HRESULT STDMETHODCALLTYPE Click(LONG x, LONG y, LONG shift) override;
  // The slots nobody calls.
  HRESULT NotImplemented(const char *, int) { return E_NOTIMPL; }

  std::vector<ClickPoint> clicks;
  std::function<void()> onClick;
};

}  // namespace qxOpenAppHook::testing
