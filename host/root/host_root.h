// The host's root object: service lookup by GUID. Services can be added and
// removed at any time, so a test can take one away and watch the library do
// without it.
#pragma once
#include <map>
#include <mutex>

#include "host/callrecord/recorded_object.h"
#include "host/text/guid_text.h"
#include "host_root_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class HostRoot : public qx::com::ComObject<qx::com::MultiThreaded, IqxHostServicesImpl<HostRoot>>,
                 public RecordedObject {
 public:
  explicit HostRoot(std::shared_ptr<CallRecorder> recorder);

  void AddService(const GUID &id, qx::com::ComPtr<IUnknown> service);
  void RemoveService(const GUID &id);

  HRESULT STDMETHODCALLTYPE GetService(GUID service, IUnknown **object) override;

 private:
  std::mutex lock_;
  std::map<GUID, qx::com::ComPtr<IUnknown>, GuidLess> services_;
};

}  // namespace qx::host
