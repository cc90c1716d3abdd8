// The host's services, fetched once by GUID from the host's root object and
// held until cleared. One cache per process: the first plug-in that needs it
// creates it, the last one to shut down destroys it.
#pragma once
#include <unknwn.h>

#include <array>
#include <mutex>

#include "host_log.h"
#include "host_messages.h"
#include "host_options.h"
#include "host_playback.h"
#include "host_processes.h"
#include "host_syntax.h"
#include "host_tree.h"
#include "qxcom/com_ptr.h"

namespace qxOpenApps {

// Each entry is one interface held from one service; the window service is
// held twice, under its own interface and the window-owner interface.
enum class HostService {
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

// The GUID under which the root object answers the service.
const GUID &HostServiceId(HostService service);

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

  qx::com::ComPtr<IUnknown> Root() const { return root_; }

  // Counted copies; empty when the host lacks the service.
  qx::com::ComPtr<IqxObjectTree> ObjectTree() { return Held<IqxObjectTree>(HostService::ObjectTree); }
  qx::com::ComPtr<IqxSyntaxService> Syntax() { return Held<IqxSyntaxService>(HostService::Syntax); }
  qx::com::ComPtr<IqxPlayback> Playback() { return Held<IqxPlayback>(HostService::Playback); }
  qx::com::ComPtr<IqxScriptObjects> ScriptObjects() {
    return Held<IqxScriptObjects>(HostService::ScriptObjects);
  }
  qx::com::ComPtr<IqxMessages> Messages() { return Held<IqxMessages>(HostService::Messages); }
  qx::com::ComPtr<IqxProgress> Progress() { return Held<IqxProgress>(HostService::Progress); }
  qx::com::ComPtr<IqxProcesses> Processes() { return Held<IqxProcesses>(HostService::Processes); }
  qx::com::ComPtr<IqxOptions> Options() { return Held<IqxOptions>(HostService::Options); }
  qx::com::ComPtr<IqxStateQuery> StateQuery() { return Held<IqxStateQuery>(HostService::StateQuery); }
  qx::com::ComPtr<IqxNotificationSwitch> NotificationSwitch() {
    return Held<IqxNotificationSwitch>(HostService::NotificationSwitch);
  }
  // Any entry, as the interface it is held as (for services whose callers
  // query it further).
  qx::com::ComPtr<IUnknown> Get(HostService service);

  // Releases every service; each is fetched again on its next use.
  void Clear();

 private:
  template <typename I>
  qx::com::ComPtr<I> Held(HostService service) {
    static_assert(std::is_base_of_v<IUnknown, I>);
    // The entry was obtained by asking for exactly this interface.
    return qx::com::ComPtr<I>(static_cast<I *>(Get(service).Get()));
  }

  std::mutex lock_;
  qx::com::ComPtr<IUnknown> root_;
  std::array<qx::com::ComPtr<IUnknown>, static_cast<size_t>(HostService::Count)> held_;
};

}  // namespace qxOpenApps
