// A browser is recognised by one module of its process: the module file name
// compared whole, without regard to case.
#pragma once
#include <oaidl.h>

#include <initializer_list>

#include "host_processes.h"
#include "qxcom/com_ptr.h"

namespace qxOpenApps {

// How far a list is read: up to the first module of one of the names, or
// every module to the end of the list.
enum class ModuleScan { kToFirstMatch, kWholeList };

// Whether the module list (an IqxModuleList) holds a module of one of the
// file names; false for a list that cannot be read.
HRESULT ModuleListHolds(IUnknown *modules, std::initializer_list<const OLECHAR *> fileNames,
                        VARIANT_BOOL *result, ModuleScan scan = ModuleScan::kToFirstMatch);
inline HRESULT ModuleListHolds(IUnknown *modules, const OLECHAR *fileName, VARIANT_BOOL *result) {
  return ModuleListHolds(modules, {fileName}, result);
}

// The process's module list from the module-information service given, or
// from the one asked of the root object; empty when there is no service or
// no list.
qx::com::ComPtr<IqxModuleList> ProcessModuleList(IqxProcesses *service, IUnknown *process);
qx::com::ComPtr<IqxModuleList> ProcessModuleList(IUnknown *root, IUnknown *process);

// Whether the process's module list holds a module of one of the file
// names; false with S_OK when there is no service or no list.
HRESULT ProcessHoldsModule(IqxProcesses *service, IUnknown *process,
                           std::initializer_list<const OLECHAR *> fileNames, VARIANT_BOOL *result,
                           ModuleScan scan = ModuleScan::kToFirstMatch);
// With the service asked of the root object.
HRESULT ProcessHoldsModule(IUnknown *root, IUnknown *process, const OLECHAR *fileName, VARIANT_BOOL *result);

}  // namespace qxOpenApps
