#include "plugins/hookloading/recording_notice.h"

#include "recording/analyzer_registration.h"

namespace qxOpenApps {
namespace {

constexpr LONG kRecordingOn = 3;
constexpr LONG kRecordingOff = 5;

}  // namespace

HRESULT SwitchAnalyzerOnNotice(IUnknown *host, REFGUID pluginKey, LONG code) {
  if (code != kRecordingOn && code != kRecordingOff) return S_OK;
  const HRESULT hr = SwitchWebControlsAnalyzer(host, pluginKey, code == kRecordingOn);
  return FAILED(hr) ? hr : S_OK;
}

}  // namespace qxOpenApps
