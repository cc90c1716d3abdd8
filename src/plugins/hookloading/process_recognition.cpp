#include "plugins/hookloading/process_recognition.h"

#include "entry/services/host_service_cache.h"
#include "plugins/hookloading/text_compare.h"
#include "qxcom/result.h"

namespace qxOpenApps {

using qx::com::ComPtr;

HRESULT ModuleListHolds(IUnknown *modules, std::initializer_list<const OLECHAR *> fileNames,
                        VARIANT_BOOL *result, ModuleScan scan) {
  QX_RETURN_E_POINTER_IF_NULL(result);
  *result = VARIANT_FALSE;
  ComPtr<IqxModuleList> list = ComPtr<IUnknown>(modules).Query<IqxModuleList>();
  LONG count = 0;
  if (!list || FAILED(list->GetCount(&count))) return S_OK;
  for (LONG index = 0; index < count; ++index) {
    QxModuleRecord record{};
    if (FAILED(list->GetModule(index, &record)) || !record.FileName) continue;
    for (const OLECHAR *fileName : fileNames) {
      if (EqualIgnoringCase(record.FileName, fileName)) {
        *result = VARIANT_TRUE;
        if (scan == ModuleScan::kToFirstMatch) return S_OK;
        break;
      }
    }
  }
  return S_OK;
}

ComPtr<IqxModuleList> ProcessModuleList(IqxProcesses *service, IUnknown *process) {
  ComPtr<IqxModuleList> modules;
  if (!service || FAILED(service->GetModuleList(process, modules.ReleaseAndGetAddressOf()))) modules.Reset();
  return modules;
}

ComPtr<IqxModuleList> ProcessModuleList(IUnknown *root, IUnknown *process) {
  ComPtr<IqxProcesses> service = RequestHostService(root, __uuidof(IqxProcesses)).Query<IqxProcesses>();
  return ProcessModuleList(service.Get(), process);
}

HRESULT ProcessHoldsModule(IqxProcesses *service, IUnknown *process,
                           std::initializer_list<const OLECHAR *> fileNames, VARIANT_BOOL *result,
                           ModuleScan scan) {
  QX_RETURN_E_POINTER_IF_NULL(result);
  *result = VARIANT_FALSE;
  ComPtr<IqxModuleList> modules = ProcessModuleList(service, process);
  if (!modules) return S_OK;
  return ModuleListHolds(modules.Get(), fileNames, result, scan);
}

HRESULT ProcessHoldsModule(IUnknown *root, IUnknown *process, const OLECHAR *fileName, VARIANT_BOOL *result) {
  ComPtr<IqxProcesses> service = RequestHostService(root, __uuidof(IqxProcesses)).Query<IqxProcesses>();
  return ProcessHoldsModule(service.Get(), process, {fileName}, result);
}

}  // namespace qxOpenApps
