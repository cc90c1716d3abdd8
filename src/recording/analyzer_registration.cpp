/*
 * Keeps one analyzer registered with the host's recorder for as long as the list of plug-in keys
 * is not empty. The first key creates and registers it, later keys merely join the list, and
 * removing the last key unregisters and releases it. The list changes after the recorder call has
 * succeeded, so a failed switch can be asked for again.
 */
#include "recording/analyzer_registration.h"

#include <algorithm>
#include <vector>

#include "host_recorder.h"
#include "host_root.h"
#include "qxcom/result.h"
#include "recording/recording_identifiers.h"
#include "recording/web_controls_analyzer.h"

namespace qxOpenApps {
namespace {

using qx::com::ComPtr;

// No lock: plug-ins switch the analyzer while the host initialises,
// finalises or notifies them, which it never overlaps.
std::vector<GUID> gKeys;
ComPtr<CqxWebControlsAnalyzer> gShared;

HRESULT RecorderRegistration(IUnknown *host, ComPtr<IqxRecorderRegistration> *registration) {
  ComPtr<IqxHostServices> services;
  QX_RETURN_IF_FAILED(ComPtr<IUnknown>(host).As(&services));
  ComPtr<IUnknown> recorder;
  QX_RETURN_IF_FAILED(services->GetService(recording::kRecorderService, recorder.ReleaseAndGetAddressOf()));
  if (!recorder) return E_NOINTERFACE;
  return recorder.As(registration);
}

}  // namespace

HRESULT SwitchWebControlsAnalyzer(IUnknown *host, REFGUID pluginKey, bool on) {
  if (!host) return E_INVALIDARG;
  const auto found = std::find(gKeys.begin(), gKeys.end(), pluginKey);
  // True when the key is present and on is asked for, or absent and off is asked for. Past this
  // line a request for off has a valid iterator, which the erase below relies on.
  if ((found != gKeys.end()) == on) return S_FALSE;
  ComPtr<IqxRecorderRegistration> registration;
  QX_RETURN_IF_FAILED(RecorderRegistration(host, &registration));
  if (on) {
    if (gKeys.empty()) {
      ComPtr<CqxWebControlsAnalyzer> analyzer = qx::com::MakeObject<CqxWebControlsAnalyzer>();
      if (!analyzer) return E_OUTOFMEMORY;
      QX_RETURN_IF_FAILED(
          registration->RegisterComponent(static_cast<IqxScriptEventAnalyzer *>(analyzer.Get())));
      gShared = std::move(analyzer);
    }
    gKeys.push_back(pluginKey);
    return S_OK;
  }
  if (gKeys.size() == 1) {
    QX_RETURN_IF_FAILED(
        registration->UnregisterComponent(static_cast<IqxScriptEventAnalyzer *>(gShared.Get())));
    gShared.Reset();
  }
  gKeys.erase(found);
  return S_OK;
}

}  // namespace qxOpenApps
