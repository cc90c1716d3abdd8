#include "plugins/hookloading/process_recognition.h"

#include "entry/services/host_service_cache.h"
#include "host_processes.h"
#include "plugins/hookloading/text_compare.h"
#include "qxcom/result.h"

namespace qxOpenApps {

using qx::com::ComPtr;

HRESULT ModuleListHolds(IUnknown *modules, const OLECHAR *fileName, VARIANT_BOOL *result) {
  QX_RETURN_E_POINTER_IF_NULL(result);
  *result = VARIANT_FALSE;
  ComPtr<IqxModuleList> list = ComPtr<IUnknown>(modules).Query<IqxModuleList>();
  LONG count = 0;
  if (!list || FAILED(list->GetCount(&count))) return S_OK;
  for (LONG index = 0; index < count; ++index) {
    QxModuleRecord record{};
    if (FAILED(list->GetModule(index, &record)) || !record.FileName) continue;
    if (EqualIgnoringCase(record.FileName, fileName)) {
      *result = VARIANT_TRUE;
      break;
    }
  }
  return S_OK;
}

ComPtr<IqxModuleList> ProcessModuleList(IUnknown *root, IUnknown *process) {
  ComPtr<IqxProcesses> service = RequestHostService(root, __uuidof(IqxProcesses)).Query<IqxProcesses>();
  ComPtr<IqxModuleList> modules;
  if (!service || FAILED(service->GetModuleList(process, modules.ReleaseAndGetAddressOf()))) modules.Reset();
  return modules;
}

HRESULT ProcessHoldsModule(IUnknown *root, IUnknown *process, const OLECHAR *fileName, VARIANT_BOOL *result) {
  QX_RETURN_E_POINTER_IF_NULL(result);
  *result = VARIANT_FALSE;
  ComPtr<IqxModuleList> modules = ProcessModuleList(root, process);
  if (!modules) return S_OK;
  return ModuleListHolds(modules.Get(), fileName, result);
}

}  // namespace qxOpenApps
