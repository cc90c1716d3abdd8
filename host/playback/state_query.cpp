/*
 * Looks up answers in a map that starts with a single entry, a running test. Other states answer
 * S_FALSE until SetAnswer adds them.
 */
#include "host/playback/state_query.h"

#include "qxcom/result.h"

namespace qx::host {

StateQuery::StateQuery(std::shared_ptr<CallRecorder> recorder)
    : RecordedObject(std::move(recorder), "StateQuery") {
  answers_[kTestRunState] = kTestRunning;
}

HRESULT StateQuery::QueryState(GUID state, GUID *answer) {
  Record(13, state);
  QX_RETURN_E_POINTER_IF_NULL(answer);
  auto found = answers_.find(state);
  *answer = found == answers_.end() ? GUID_NULL : found->second;
  return found == answers_.end() ? S_FALSE : S_OK;
}

}  // namespace qx::host
