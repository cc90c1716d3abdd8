// The host's control object of a node: it clicks the control, and like every
// test object it has an error mode and an action-logging switch. Each click
// keeps the logging switch it found, since the library turns it off around
// its own clicks.
#pragma once
#include <optional>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host_tree_impl.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"
#include "qxcontrolbase.h"

namespace qx::host {

struct ControlClick {
  LONG x, y, shift;
  LONG logActions;  // the logging switch during the click
  friend bool operator==(const ControlClick &, const ControlClick &) = default;
};

class ControlObject
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxMouseActionsImpl<ControlObject>, IqxCtrlBase>,
      public RecordedObject {
 public:
  ControlObject(std::shared_ptr<CallRecorder> recorder, std::string nodeName)
      : RecordedObject(std::move(recorder), "Control", std::move(nodeName)) {}

  const std::vector<ControlClick> &Clicks() const noexcept { return clicks_; }
  LONG LogActions() const noexcept { return logActions_; }
  // Clicks fail, with this description in the thread's error object, until
  // called with none.
  void FailClicks(std::optional<qx::com::WString> description) { failure_ = std::move(description); }

  HRESULT STDMETHODCALLTYPE Click(LONG x, LONG y, LONG shift) override;
  HRESULT STDMETHODCALLTYPE get_ErrorMode(LONG *mode) override;
  HRESULT STDMETHODCALLTYPE put_ErrorMode(LONG mode) override;
  HRESULT STDMETHODCALLTYPE get_LogActions(LONG *logActions) override;
  HRESULT STDMETHODCALLTYPE put_LogActions(LONG logActions) override;

 private:
  LONG errorMode_ = 1;
  LONG logActions_ = 1;
  std::optional<qx::com::WString> failure_;
  std::vector<ControlClick> clicks_;
};

}  // namespace qx::host
