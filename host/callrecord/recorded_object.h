// The part every host object shares: it tells the recorder about each call
// made on it, and answers its placeholder slots with E_NOTIMPL.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "host/callrecord/argument_text.h"
#include "host/callrecord/call_recorder.h"

namespace qx::host {

class RecordedObject {
 public:
  RecordedObject(std::shared_ptr<CallRecorder> recorder, std::string service, std::string object = {})
      : recorder_(std::move(recorder)), service_(std::move(service)), object_(std::move(object)) {}

  // Called by the placeholder slots of the generated Iqx...Impl bases.
  HRESULT NotImplemented(const char *interfaceName, int slot) const {
    recorder_->Record({service_, object_, slot, std::string("placeholder of ") + interfaceName});
    return E_NOTIMPL;
  }

 protected:
  template <typename... Args>
  void Record(int slot, const Args &...args) const {
    if (recorder_->Keeping()) recorder_->Record({service_, object_, slot, ArgumentsText(args...)});
  }
  // For the calls of a second interface whose slots overlap the first's.
  template <typename... Args>
  void RecordAs(const std::string &service, int slot, const Args &...args) const {
    if (recorder_->Keeping()) recorder_->Record({service, object_, slot, ArgumentsText(args...)});
  }
  const std::shared_ptr<CallRecorder> &Recorder() const noexcept { return recorder_; }

 private:
  std::shared_ptr<CallRecorder> recorder_;
  std::string service_;
  std::string object_;
};

}  // namespace qx::host
