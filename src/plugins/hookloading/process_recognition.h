// A browser is recognised by one module of its process: the module file name
// compared whole, without regard to case.
#pragma once
#include <oaidl.h>

#include "host_processes.h"
#include "qxcom/com_ptr.h"

namespace qxOpenApps {

// Whether the module list (an IqxModuleList) holds a module of that file
// name; false for a list that cannot be read.
HRESULT ModuleListHolds(IUnknown *modules, const OLECHAR *fileName, VARIANT_BOOL *result);

// The process's module list from the host's module-information service;
// empty when there is no service or no list.
qx::com::ComPtr<IqxModuleList> ProcessModuleList(IUnknown *root, IUnknown *process);

// The same for the process's module list, from the host's module-information
// service; false with S_OK when there is no service or no list.
HRESULT ProcessHoldsModule(IUnknown *root, IUnknown *process, const OLECHAR *fileName, VARIANT_BOOL *result);

}  // namespace qxOpenApps
