// The values of one application-side module as a plug-in fills them: each
// SetValue in order, then the commit; the release once the plug-in lets the
// module go.
#pragma once
#include <mutex>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host_appside_impl.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"

namespace qx::host {

struct ModuleValue {
  qx::com::WString name;
  qx::com::WString text;
};

class ModuleValues : public qx::com::ComObject<qx::com::MultiThreaded, IqxModuleValuesImpl<ModuleValues>>,
                     public RecordedObject {
 public:
  ModuleValues(std::shared_ptr<CallRecorder> recorder, std::string module);

  // In the order they were set; a name set again keeps its first place.
  std::vector<ModuleValue> Values() const;
  // The values as they were when last committed.
  std::vector<ModuleValue> CommittedValues() const;
  bool Released() const;

  HRESULT STDMETHODCALLTYPE CommitValues() override;
  HRESULT STDMETHODCALLTYPE ReleaseModule() override;
  // E_INVALIDARG for a missing or empty name.
  HRESULT STDMETHODCALLTYPE SetValue(BSTR name, BSTR text) override;

 private:
  mutable std::mutex lock_;
  std::vector<ModuleValue> values_;
  std::vector<ModuleValue> committed_;
  bool released_ = false;
};

}  // namespace qx::host
