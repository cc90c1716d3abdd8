#include "framework/log/test_log_lookup.h"

#include "entry/services/host_service_cache.h"
#include "qxcom/bstr.h"

namespace qxOpenAppHook {

using qxOpenApps::HostServiceCache;
namespace {

using qx::com::ComPtr;

// The host's states are opaque to us: only the answers are compared.
// {73BD8AE3-0F50-47B6-B1E0-14669814AE32}
constexpr GUID kFirstState = {0x73BD8AE3, 0x0F50, 0x47B6, {0xB1, 0xE0, 0x14, 0x66, 0x98, 0x14, 0xAE, 0x32}};
// {C02D6A1A-4483-497F-9835-D6E2BFEFF730}
constexpr GUID kFirstStateWithLog = {
    0xC02D6A1A, 0x4483, 0x497F, {0x98, 0x35, 0xD6, 0xE2, 0xBF, 0xEF, 0xF7, 0x30}};
// {D8418F0B-3CD9-40C6-9FCF-B30068D2BF3C}
constexpr GUID kSecondState = {0xD8418F0B, 0x3CD9, 0x40C6, {0x9F, 0xCF, 0xB3, 0x00, 0x68, 0xD2, 0xBF, 0x3C}};
// {E0583945-014B-4BFC-B8C3-0F5B419797F4}
constexpr GUID kSecondStateWithoutLog = {
    0xE0583945, 0x014B, 0x4BFC, {0xB8, 0xC3, 0x0F, 0x5B, 0x41, 0x97, 0x97, 0xF4}};

}  // namespace

ComPtr<IqxLog> FindTestLog() {
  HostServiceCache *cache = HostServiceCache::Current();
  if (!cache) return nullptr;
  ComPtr<IqxStateQuery> query = cache->StateQuery();
  GUID answer = GUID_NULL;
  if (!query || FAILED(query->QueryState(kFirstState, &answer)) || answer != kFirstStateWithLog)
    return nullptr;
  if (FAILED(query->QueryState(kSecondState, &answer)) || answer == kSecondStateWithoutLog) return nullptr;

  ComPtr<IqxScriptObjects> objects = cache->ScriptObjects();
  ComPtr<IUnknown> log;
  qx::com::Bstr name(OLESTR("Log"));
  if (!objects || FAILED(objects->GetScriptObject(name.Get(), GUID_NULL, log.ReleaseAndGetAddressOf()))) {
    return nullptr;
  }
  return log.Query<IqxLog>();
}

}  // namespace qxOpenAppHook
