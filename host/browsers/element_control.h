// The host's control object of a page element, kept under the element
// node's primary control extension: a click goes to a click agent of the
// input service, placed on the element in the page view, so it reaches the
// page through the desktop as a user's click would. The agent is made for
// each click and asks this object, as its rectangle provider, where the
// element is at that moment.
#pragma once
#include <functional>
#include <optional>

#include "host/callrecord/recorded_object.h"
#include "host/engine/engine.h"
#include "host/input/input_service.h"
#include "host_tree_impl.h"
#include "qxclickprovider.h"
#include "qxcom/object.h"
#include "qxcontrolbase.h"

namespace qx::host::browsers {

// The element's rectangle in the view's coordinates, or none once the page is gone.
using ElementPlace = std::function<std::optional<engine::Rect>()>;

class ElementControl : public qx::com::ComObject<qx::com::MultiThreaded, IqxMouseActionsImpl<ElementControl>,
                                                 IqxCtrlBase, IqxWin32CtrlStdActionsWindow>,
                       public RecordedObject {
 public:
  ElementControl(std::shared_ptr<CallRecorder> recorder, std::string nodeName, InputService &input,
                 const GUID &nodeKey, HWND view, ElementPlace place);

  // IqxMouseActions
  HRESULT STDMETHODCALLTYPE Click(LONG x, LONG y, LONG shift) override;
  // IqxCtrlBase
  HRESULT STDMETHODCALLTYPE get_ErrorMode(LONG *mode) override;
  HRESULT STDMETHODCALLTYPE put_ErrorMode(LONG mode) override;
  HRESULT STDMETHODCALLTYPE get_LogActions(LONG *logActions) override;
  HRESULT STDMETHODCALLTYPE put_LogActions(LONG logActions) override;
  // IqxWin32CtrlStdActionsWindow
  HWND STDMETHODCALLTYPE GetActionWindow() override { return view_; }
  VARIANT_BOOL STDMETHODCALLTYPE GetActionRect(RECT *rect) override;
  VARIANT_BOOL STDMETHODCALLTYPE IsPointAccessible(LONG x, LONG y) override;

 private:
  InputService &input_;
  const GUID nodeKey_;
  const HWND view_;
  const ElementPlace place_;
  LONG errorMode_ = 1;
  LONG logActions_ = 1;
};

}  // namespace qx::host::browsers
