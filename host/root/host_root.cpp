/*
 * Keeps services in a map by GUID and hands them out through GetService, with one lock around each
 * use of the map.
 */
#include "host/root/host_root.h"

#include "qxcom/result.h"

namespace qx::host {

HostRoot::HostRoot(std::shared_ptr<CallRecorder> recorder) : RecordedObject(std::move(recorder), "Root") {}

void HostRoot::AddService(const GUID &id, qx::com::ComPtr<IUnknown> service) {
  std::lock_guard guard(lock_);
  services_[id] = std::move(service);
}

void HostRoot::RemoveService(const GUID &id) {
  qx::com::ComPtr<IUnknown> removed;  // released outside the lock
  // Declared after `removed`, so on return the lock is given up before the service is let go.
  std::lock_guard guard(lock_);
  if (auto found = services_.find(id); found != services_.end()) {
    removed = std::move(found->second);
    services_.erase(found);
  }
}

HRESULT HostRoot::GetService(GUID service, IUnknown **object) {
  // Recorded before the pointer is checked, so a call with a null pointer is recorded too.
  Record(11, service);
  QX_RETURN_E_POINTER_IF_NULL(object);
  std::lock_guard guard(lock_);
  auto found = services_.find(service);
  if (found == services_.end()) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // Copied under the lock, so RemoveService cannot erase the entry between the lookup and the
  // copy.
  return found->second.CopyTo(object);
}

}  // namespace qx::host
