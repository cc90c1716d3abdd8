// A browser is recognised by one module of its process: the module file name
// compared whole, without regard to case.
#pragma once
#include <oaidl.h>

#include <initializer_list>

#include "host_processes.h"

namespace qxOpenApps {

// Whether the module list (an IqxModuleList) holds a module of one of the
// file names; false for a list that cannot be read.
HRESULT ModuleListHolds(IUnknown *modules, std::initializer_list<const OLECHAR *> fileNames,
                        VARIANT_BOOL *result);
inline HRESULT ModuleListHolds(IUnknown *modules, const OLECHAR *fileName, VARIANT_BOOL *result) {
  return ModuleListHolds(modules, {fileName}, result);
}

// The same for the process's module list, from the module-information
// service given; false with S_OK when there is no service or no list.
HRESULT ProcessHoldsModule(IqxProcesses *service, IUnknown *process,
                           std::initializer_list<const OLECHAR *> fileNames, VARIANT_BOOL *result);
// With the service asked of the root object.
HRESULT ProcessHoldsModule(IUnknown *root, IUnknown *process, const OLECHAR *fileName, VARIANT_BOOL *result);

}  // namespace qxOpenApps
