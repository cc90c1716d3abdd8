// The host's state query: a state identifier in, the state's answer out. The
// library asks two states before it writes to the log; the host answers them
// so that the log is there unless a test says otherwise.
#pragma once
#include <map>

#include "host/callrecord/recorded_object.h"
#include "host/text/guid_text.h"
#include "host_playback_impl.h"
#include "qxcom/object.h"

namespace qx::host {

// Whether a test is running, and the answer while one is.
inline constexpr GUID kTestRunState = {
    0x73BD8AE3, 0x0F50, 0x47B6, {0xB1, 0xE0, 0x14, 0x66, 0x98, 0x14, 0xAE, 0x32}};
inline constexpr GUID kTestRunning = {
    0xC02D6A1A, 0x4483, 0x497F, {0x98, 0x35, 0xD6, 0xE2, 0xBF, 0xEF, 0xF7, 0x30}};
// Whether the log takes entries, and the answer when it does not.
inline constexpr GUID kLogState = {
    0xD8418F0B, 0x3CD9, 0x40C6, {0x9F, 0xCF, 0xB3, 0x00, 0x68, 0xD2, 0xBF, 0x3C}};
inline constexpr GUID kLogSuppressed = {
    0xE0583945, 0x014B, 0x4BFC, {0xB8, 0xC3, 0x0F, 0x5B, 0x41, 0x97, 0x97, 0xF4}};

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
