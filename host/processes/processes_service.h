// The module-information service: the module list of a process the host
// created, none for any other object.
#pragma once
#include <mutex>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host/host.h"
#include "host/processes/process_object.h"
#include "host_processes_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class ProcessesService
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxProcessesImpl<ProcessesService>>,
      public RecordedObject {
 public:
  explicit ProcessesService(std::shared_ptr<CallRecorder> recorder);

  // A new process, known to the service from now on. Throws std::bad_alloc.
  ProcessObject &AddProcess(ProcessSetup setup);
  // What a plug-in receives as the process.
  static IUnknown *AsProcess(ProcessObject &process) { return static_cast<IqxProcess *>(&process); }

  HRESULT STDMETHODCALLTYPE GetModuleList(IUnknown *process, IqxModuleList **modules) override;

 private:
  std::mutex lock_;
  std::vector<qx::com::ComPtr<ProcessObject>> processes_;
};

// A new service, published on the host's root, which keeps it. Throws
// std::bad_alloc.
ProcessesService &InstallProcesses(Host &host);

}  // namespace qx::host
