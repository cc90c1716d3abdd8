#include "entry/services/host_service_cache.h"

#include <memory>

#include "host_root.h"
#include "qxidentifiers.h"
#include "qxcom/query.h"

namespace qxOpenApps {
namespace {

using qx::com::ComPtr;

struct ServiceEntry {
  GUID service;
  GUID heldAs;
};

// In the order of HostServiceSlot.
const ServiceEntry kEntries[] = {
    {__uuidof(IqxObjectTree), __uuidof(IqxObjectTree)},
    {__uuidof(IqxSyntaxService), __uuidof(IqxSyntaxService)},
    {qx::contract::kPlaybackService, __uuidof(IqxPlayback)},
    {__uuidof(IqxWindowService), __uuidof(IqxWindowService)},
    {__uuidof(IqxWindowService), __uuidof(IqxWindowOwners)},
    {__uuidof(IqxInputService), __uuidof(IqxInputService)},
    {__uuidof(IqxScriptObjects), __uuidof(IqxScriptObjects)},
    {__uuidof(IqxMessages), __uuidof(IqxMessages)},
    {__uuidof(IqxProgress), __uuidof(IqxProgress)},
    {__uuidof(IqxProcesses), __uuidof(IqxProcesses)},
    {__uuidof(IqxOptions), __uuidof(IqxOptions)},
    {__uuidof(IqxPictureService), __uuidof(IqxPictureService)},
    {__uuidof(IqxStateQuery), __uuidof(IqxStateQuery)},
    {__uuidof(IqxNotificationSwitch), __uuidof(IqxNotificationSwitch)},
};
// This checks the number of rows only. Two swapped rows would still compile and make Held cast a
// pointer to the wrong interface.
static_assert(std::size(kEntries) == static_cast<size_t>(HostServiceSlot::Count));

// Plug-in initialisation and finalisation change these; the host never
// overlaps them, so the count needs no lock. A standby cache is made on a
// test object's first use, on the host's calling thread.
std::unique_ptr<HostServiceCache> gCache;
int gUsers = 0;
ComPtr<IUnknown> gStandbyRoot;
int gStandbyOffers = 0;

}  // namespace

const GUID &HostServiceId(HostServiceSlot slot) { return kEntries[static_cast<size_t>(slot)].service; }

ComPtr<IUnknown> RequestHostService(IUnknown *root, REFGUID service) {
  ComPtr<IqxHostServices> services = qx::com::TryQuery<IqxHostServices>(root);
  ComPtr<IUnknown> found;
  if (!services || FAILED(services->GetService(service, found.ReleaseAndGetAddressOf()))) found.Reset();
  return found;
}

HostServiceCache::HostServiceCache(IUnknown *root) : root_(root) {}

void HostServiceCache::AddUser(IUnknown *root) {
  if (gUsers++ == 0 && !gCache) gCache = std::make_unique<HostServiceCache>(root);
}

void HostServiceCache::RemoveUser() {
  // A surplus call at zero is ignored, so the count cannot go negative and the next AddUser still
  // creates a cache.
  if (gUsers > 0 && --gUsers == 0) gCache.reset();
}

HostServiceCache *HostServiceCache::Current() { return gCache.get(); }

void HostServiceCache::OfferStandbyRoot(IUnknown *root) {
  ++gStandbyOffers;
  gStandbyRoot = root;
}

void HostServiceCache::WithdrawStandbyRoot() {
  if (gStandbyOffers == 0 || --gStandbyOffers > 0) return;
  gStandbyRoot.Reset();
  if (gUsers == 0) gCache.reset();
}

HostServiceCache *HostServiceCache::InUse() {
  if (!gCache && gStandbyRoot) gCache = std::make_unique<HostServiceCache>(gStandbyRoot.Get());
  return gCache.get();
}

ComPtr<IUnknown> HostServiceCache::Get(HostServiceSlot slot) {
  const size_t index = static_cast<size_t>(slot);
  std::lock_guard guard(lock_);
  ComPtr<IUnknown> &held = held_[index];
  // A failed fetch leaves the slot empty, so the next call asks the host again.
  if (!held) {
    ComPtr<IqxHostServices> services = root_.Query<IqxHostServices>();
    ComPtr<IUnknown> found;
    if (services &&
        SUCCEEDED(services->GetService(kEntries[index].service, found.ReleaseAndGetAddressOf())) && found) {
      (void)found.AsIID(kEntries[index].heldAs, &held);
    }
  }
  return held;
}

void HostServiceCache::Clear() {
  std::lock_guard guard(lock_);
  for (ComPtr<IUnknown> &held : held_) held.Reset();
}

}  // namespace qxOpenApps
