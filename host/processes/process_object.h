// A tested process as the host hands it to the plug-ins: its modules, and an
// extension container that holds the process's hook loader under
// kHookLoaderExtension. A process can lack the container or the loader, as
// a process the host has not hooked does.
#pragma once
#include <string>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host/processes/hook_loader.h"
#include "host/processes/module_list.h"
#include "host_processes_impl.h"
#include "qxcom/object.h"

namespace qx::host {

// {381EEA29-7476-48C1-BEB1-F66C6FA8B99E}
inline constexpr GUID kHookLoaderExtension = {
    0x381EEA29, 0x7476, 0x48C1, {0xBE, 0xB1, 0xF6, 0x6C, 0x6F, 0xA8, 0xB9, 0x9E}};

struct ProcessSetup {
  std::string name;  // how the record of calls names the process
  std::vector<ModuleFile> modules;
  bool hasExtensions = true;
  bool hasHookLoader = true;
};

class ProcessObject : public qx::com::ComObject<qx::com::MultiThreaded, IqxProcessImpl<ProcessObject>,
                                                IqxExtensionContainerImpl<ProcessObject>>,
                      public RecordedObject {
 public:
  ProcessObject(std::shared_ptr<CallRecorder> recorder, ProcessSetup setup);

  const ProcessSetup &Setup() const noexcept { return setup_; }
  // Null for a process without a hook loader.
  HookLoader *Loader() const noexcept { return loader_.Get(); }
  qx::com::ComPtr<ModuleList> Modules() const;

  HRESULT STDMETHODCALLTYPE GetExtensions(IqxExtensionContainer **container, VARIANT_BOOL *present) override;
  HRESULT STDMETHODCALLTYPE GetExtension(GUID id, IUnknown **object, VARIANT_BOOL *found) override;

 private:
  const ProcessSetup setup_;
  qx::com::ComPtr<HookLoader> loader_;
};

}  // namespace qx::host
