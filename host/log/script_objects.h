// The scripting-object service: the host's script objects by name; the
// library asks it for "Log".
#pragma once
#include <map>

#include "host/callrecord/recorded_object.h"
#include "host_log_impl.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"

namespace qx::host {

class ScriptObjects : public qx::com::ComObject<qx::com::MultiThreaded, IqxScriptObjectsImpl<ScriptObjects>>,
                      public RecordedObject {
 public:
  explicit ScriptObjects(std::shared_ptr<CallRecorder> recorder)
      : RecordedObject(std::move(recorder), "ScriptObjects") {}

  void Add(qx::com::WStringView name, qx::com::ComPtr<IUnknown> object);
  void Remove(qx::com::WStringView name);

  // E_INVALIDARG for a name the host has no object for.
  HRESULT STDMETHODCALLTYPE GetScriptObject(BSTR name, GUID iid, IUnknown **object) override;

 private:
  std::map<qx::com::WString, qx::com::ComPtr<IUnknown>> objects_;
};

}  // namespace qx::host
