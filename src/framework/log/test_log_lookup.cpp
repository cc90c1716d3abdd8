/*
 * Asks the host's state service whether a test is running and its log is not suppressed, and only
 * then fetches the script object named "Log".
 */
#include "framework/log/test_log_lookup.h"

#include "entry/services/host_service_cache.h"
#include "qxcom/bstr.h"
#include "qxidentifiers.h"

namespace qxOpenAppHook {

using qxOpenApps::HostService;
namespace {

using qx::com::ComPtr;

}  // namespace

ComPtr<IqxLog> FindTestLog() {
  ComPtr<IqxStateQuery> query = HostService<IqxStateQuery>();
  // The host's states are opaque to us: only the answers are compared.
  GUID answer = GUID_NULL;
  if (!query || FAILED(query->QueryState(qx::contract::kTestRunState, &answer)) ||
      answer != qx::contract::kTestRunning)
    return nullptr;
  // A failed query counts as suppressed, so the log is used only after a definite answer.
  if (FAILED(query->QueryState(qx::contract::kLogState, &answer)) || answer == qx::contract::kLogSuppressed)
    return nullptr;

  ComPtr<IqxScriptObjects> objects = HostService<IqxScriptObjects>();
  ComPtr<IUnknown> log;
  qx::com::Bstr name(OLESTR("Log"));
  if (!objects || FAILED(objects->GetScriptObject(name.Get(), GUID_NULL, log.ReleaseAndGetAddressOf()))) {
    return nullptr;
  }
  // The object arrives as a plain IUnknown, so its log interface has to be queried.
  return log.Query<IqxLog>();
}

}  // namespace qxOpenAppHook
