/*
 * Keeps the processes added to it and answers a module list for an object only when it is one of
 * them; one lock guards the adding and the search.
 */
#include "host/processes/processes_service.h"

#include <new>

#include "qxcom/result.h"

namespace qx::host {

using qx::com::ComPtr;

ProcessesService::ProcessesService(std::shared_ptr<CallRecorder> recorder)
    : RecordedObject(std::move(recorder), "Processes") {}

ProcessObject &ProcessesService::AddProcess(ProcessSetup setup) {
  auto process = qx::com::MakeObject<ProcessObject>(Recorder(), std::move(setup));
  if (!process) throw std::bad_alloc();
  std::lock_guard guard(lock_);
  // The list's reference keeps the returned object alive while the service lives.
  processes_.push_back(process);
  return *process.Get();
}

HRESULT ProcessesService::GetModuleList(IUnknown *process, IqxModuleList **modules) {
  Record(11, process);
  QX_RETURN_E_POINTER_IF_NULL(modules);
  *modules = nullptr;
  // Known by identity, as COM compares objects.
  ComPtr<IUnknown> identity = ComPtr<IUnknown>(process).Query<IUnknown>();
  std::lock_guard guard(lock_);
  for (const auto &known : processes_) {
    // ProcessObject has an IUnknown under each of its two interfaces; the cast through IqxProcess
    // names the one to compare.
    if (identity.Get() != static_cast<IUnknown *>(static_cast<IqxProcess *>(known.Get()))) continue;
    *modules = known->Modules().Detach();
    // Null here means that Modules could not make its new list; otherwise the caller now owns the
    // detached reference.
    return *modules ? S_OK : E_OUTOFMEMORY;
  }
  return S_FALSE;
}

ProcessesService &InstallProcesses(Host &host) {
  auto service = qx::com::MakeObject<ProcessesService>(host.Recorder());
  if (!service) throw std::bad_alloc();
  host.AddService(__uuidof(IqxProcesses), service.Query<IUnknown>());
  return *service.Get();
}

}  // namespace qx::host
