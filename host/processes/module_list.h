// The modules of a process as the module-information service lists them:
// file name and folder of each, in load order.
#pragma once
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host_processes_impl.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"

namespace qx::host {

struct ModuleFile {
  qx::com::WString fileName;  // "chrome.exe"
  qx::com::WString folder;    // "C:\Program Files\Google\Chrome\Application"
};

class ModuleList : public qx::com::ComObject<qx::com::MultiThreaded, IqxModuleListImpl<ModuleList>>,
                   public RecordedObject {
 public:
  ModuleList(std::shared_ptr<CallRecorder> recorder, std::string process, std::vector<ModuleFile> modules);

  HRESULT STDMETHODCALLTYPE GetCount(LONG *count) override;
  // E_INVALIDARG outside 0 to count - 1.
  HRESULT STDMETHODCALLTYPE GetModule(LONG index, QxModuleRecord *record) override;

 private:
  const std::vector<ModuleFile> modules_;
};

}  // namespace qx::host
