// The host's state query: a state identifier in, the state's answer out. The
// library asks two states before it writes to the log; the host answers them
// so that the log is there unless a test says otherwise.
#pragma once
#include <map>

#include "host/callrecord/recorded_object.h"
#include "host/text/guid_text.h"
#include "host_playback_impl.h"
#include "qxcom/object.h"
#include "qxidentifiers.h"

namespace qx::host {

// Whether a test is running, and the answer while one is; whether the log
// takes entries, and the answer when it does not.
using qx::contract::kLogState;
using qx::contract::kLogSuppressed;
using qx::contract::kTestRunning;
using qx::contract::kTestRunState;

class StateQuery : public qx::com::ComObject<qx::com::MultiThreaded, IqxStateQueryImpl<StateQuery>>,
                   public RecordedObject {
 public:
  explicit StateQuery(std::shared_ptr<CallRecorder> recorder);

  void SetAnswer(const GUID &state, const GUID &answer) { answers_[state] = answer; }

  // A state the host does not know answers all zero, with S_FALSE.
  HRESULT STDMETHODCALLTYPE QueryState(GUID state, GUID *answer) override;

 private:
  std::map<GUID, GUID, GuidLess> answers_;
};

}  // namespace qx::host
