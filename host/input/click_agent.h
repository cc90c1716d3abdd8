// A click agent of the input service: it asks its provider for the window
// and rectangle, places the point ((-1, -1) is the centre), asks whether the
// point may be clicked, and hands the click to the delivery. Like every test
// object it has an error mode: in mode 4 a failure comes back as E_FAIL with
// the encoded record ("Error\r\n<message>\r\n") as the thread's error object.
#pragma once
#include <memory>

#include "host/callrecord/recorded_object.h"
#include "host/input/input_delivery.h"
#include "host_input_impl.h"
#include "qxcom/object.h"
#include "qxcontrolbase.h"

namespace qx::host {

class HostClickAgent
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxClickAgentImpl<HostClickAgent>, IqxCtrlBase>,
      public RecordedObject {
 public:
  HostClickAgent(std::shared_ptr<CallRecorder> recorder, std::shared_ptr<InputDelivery> delivery,
                 IqxWin32CtrlStdActionsWindow *provider);

  HRESULT STDMETHODCALLTYPE Click(LONG x, LONG y, LONG shift) override;
  HRESULT STDMETHODCALLTYPE ClickM(LONG x, LONG y, LONG shift) override;
  HRESULT STDMETHODCALLTYPE ClickR(LONG x, LONG y, LONG shift) override;
  HRESULT STDMETHODCALLTYPE DblClick(LONG x, LONG y, LONG shift) override;
  HRESULT STDMETHODCALLTYPE DblClickM(LONG x, LONG y, LONG shift) override;
  HRESULT STDMETHODCALLTYPE DblClickR(LONG x, LONG y, LONG shift) override;
  HRESULT STDMETHODCALLTYPE MouseMove(LONG x, LONG y, LONG shift) override;
  HRESULT STDMETHODCALLTYPE MouseWheel(LONG x, LONG y, LONG delta, LONG shift) override;

  HRESULT STDMETHODCALLTYPE get_ErrorMode(LONG *mode) override;
  HRESULT STDMETHODCALLTYPE put_ErrorMode(LONG mode) override;
  HRESULT STDMETHODCALLTYPE get_LogActions(LONG *logActions) override;
  HRESULT STDMETHODCALLTYPE put_LogActions(LONG logActions) override;

 private:
  struct Target {
    HWND window;
    InputPoint point;
  };
  HRESULT ClickWith(int slot, MouseButton button, bool doubleClick, LONG x, LONG y, LONG shift);
  // The window and point for (x, y), or the failure's result.
  HRESULT Locate(LONG x, LONG y, Target &target);
  HRESULT Fail(qx::com::WStringView message);

  std::shared_ptr<InputDelivery> delivery_;
  qx::com::ComPtr<IqxWin32CtrlStdActionsWindow> provider_;
  LONG errorMode_ = 1;
  LONG logActions_ = 1;
};

}  // namespace qx::host
