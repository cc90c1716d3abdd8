// The host's services, fetched once by GUID from the host's root object and
// held until cleared. One cache per process: the first plug-in that needs it
// creates it, the last one to shut down destroys it. A plug-in that does not
// own the cache may stand by with its root, so that its test objects create
// the cache on first use while no owner is initialised.
#pragma once
#include <unknwn.h>

#include <array>
#include <mutex>
#include <utility>

#include "host_appside.h"
#include "host_input.h"
#include "host_input.h"
#include "host_log.h"
#include "host_messages.h"
#include "host_options.h"
#include "host_playback.h"
#include "host_processes.h"
#include "host_processes.h"
#include "host_project_settings.h"
#include "host_syntax.h"
#include "host_tree.h"
#include "host_windows.h"
#include "qxcom/com_ptr.h"

namespace qxOpenApps {

// Each slot is one interface held from one service; the window service is
// held twice, under its own interface and the window-owner interface.
enum class HostServiceSlot {
  ObjectTree,
  Syntax,
  Playback,
  Windows,
  WindowOwners,
  Input,
  ScriptObjects,
  Messages,
  Progress,
  Processes,
  Options,
  Pictures,
  StateQuery,
  NotificationSwitch,
  Count
};

// The slot that holds an interface.
template <typename I>
inline constexpr HostServiceSlot kSlotOf = HostServiceSlot::Count;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxObjectTree> = HostServiceSlot::ObjectTree;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxSyntaxService> = HostServiceSlot::Syntax;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxPlayback> = HostServiceSlot::Playback;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxInputService> = HostServiceSlot::Input;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxProcesses> = HostServiceSlot::Processes;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxWindowService> = HostServiceSlot::Windows;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxWindowOwners> = HostServiceSlot::WindowOwners;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxPictureService> = HostServiceSlot::Pictures;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxScriptObjects> = HostServiceSlot::ScriptObjects;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxMessages> = HostServiceSlot::Messages;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxProgress> = HostServiceSlot::Progress;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxOptions> = HostServiceSlot::Options;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxStateQuery> = HostServiceSlot::StateQuery;
template <>
inline constexpr HostServiceSlot kSlotOf<IqxNotificationSwitch> = HostServiceSlot::NotificationSwitch;

// The GUID under which the root object answers the service of a slot.
const GUID &HostServiceId(HostServiceSlot slot);

// A service asked of the root object directly, without caching; empty when
// the host lacks it.
qx::com::ComPtr<IUnknown> RequestHostService(IUnknown *root, REFGUID service);

class HostServiceCache {
 public:
  explicit HostServiceCache(IUnknown *root);
  HostServiceCache(const HostServiceCache &) = delete;
  HostServiceCache &operator=(const HostServiceCache &) = delete;

  // The process's cache: AddUser creates it on the first call, RemoveUser
  // destroys it when the last user leaves; Current is null in between.
  static void AddUser(IUnknown *root);
  static void RemoveUser();
  static HostServiceCache *Current();

  // A standby root: while one is offered and no cache exists, the first use
  // (InUse) creates the cache from it. A user that comes later takes such a
  // cache over. When the last offer is withdrawn a cache without users goes.
  static void OfferStandbyRoot(IUnknown *root);
  static void WithdrawStandbyRoot();
  // The cache for a use: Current, or one made from the standby root.
  static HostServiceCache *InUse();

  qx::com::ComPtr<IUnknown> Root() const { return root_; }

  // A counted copy of the service held as I; empty when the host lacks it.
  template <typename I>
  qx::com::ComPtr<I> Held() {
    static_assert(kSlotOf<I> != HostServiceSlot::Count, "no slot of the cache holds this interface");
    // The slot was filled by asking for exactly this interface.
    return qx::com::ComPtr<I>(static_cast<I *>(Get(kSlotOf<I>).Get()));
  }
  // Any slot, as the interface it is held as (for services whose callers
  // query it further).
  qx::com::ComPtr<IUnknown> Get(HostServiceSlot slot);

  // Releases every service; each is fetched again on its next use.
  void Clear();

 private:
  std::mutex lock_;
  qx::com::ComPtr<IUnknown> root_;
  std::array<qx::com::ComPtr<IUnknown>, static_cast<size_t>(HostServiceSlot::Count)> held_;
};

// One plug-in object's place among the cache's users, between its
// initialisation and its finalisation: taken once however often it is
// initialised, and given up only by the object that took it.
class HostServiceCacheUse {
 public:
  void Join(IUnknown *root) {
    if (!std::exchange(joined_, true)) HostServiceCache::AddUser(root);
  }
  void Leave() {
    if (std::exchange(joined_, false)) HostServiceCache::RemoveUser();
  }

 private:
  bool joined_ = false;
};

// The host's service held as I, from the process's cache; empty while there
// is no cache to use or when the host lacks the service.
template <typename I>
qx::com::ComPtr<I> HostService() {
  HostServiceCache *cache = HostServiceCache::InUse();
  return cache ? cache->Held<I>() : qx::com::ComPtr<I>();
}

// The host's root object, from the process's cache; empty without a cache to
// use.
inline qx::com::ComPtr<IUnknown> HostRoot() {
  HostServiceCache *cache = HostServiceCache::InUse();
  return cache ? cache->Root() : qx::com::ComPtr<IUnknown>();
}

}  // namespace qxOpenApps
