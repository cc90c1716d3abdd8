// The substitute host as tests and the host program use it: the root object
// with every core service, and plain C++ access to what the services hold,
// so a test builds the object tree, sets options, flips the playing state,
// removes a service, and reads the log, the messages, the progress
// indications and the record of calls.
#pragma once
#include <memory>
#include <optional>

#include "host/log/log_object.h"
#include "host/log/script_objects.h"
#include "host/messages/message_display.h"
#include "host/messages/progress_indicator.h"
#include "host/options/option_store.h"
#include "host/playback/notification_switch.h"
#include "host/playback/object_use_notifier.h"
#include "host/playback/playback_service.h"
#include "host/playback/state_query.h"
#include "host/playback/window_notice.h"
#include "host/callrecord/call_recorder.h"
#include "host/root/host_root.h"
#include "host/syntax/syntax_service.h"
#include "host/tree/control_object.h"
#include "host/tree/node_identifiers.h"
#include "host/tree/object_tree.h"

namespace qx::host {

struct NodeSetup {
  std::string name;  // how the record of calls names the node
  GUID key{};
  GUID type{};
  Node *parent = nullptr;                 // the tree's root when none
  std::optional<SyntaxStep> step{};       // the node's step of the path, its syntax element
  std::optional<SyntaxStep> ownSyntax{};  // the node's own syntax object
  qx::com::ComPtr<IDispatch> native{};    // the element behind the node
  std::optional<GUID> nativeType{};       // the open-application type the element is also found under
};

class Host {
 public:
  // Throws std::bad_alloc when the host's objects cannot be made.
  Host();
  ~Host();
  Host(const Host &) = delete;
  Host &operator=(const Host &) = delete;

  // What a plug-in's initialisation receives.
  IUnknown *Root() const noexcept;
  // The root answers no more for that service GUID; the host keeps the
  // service, so its accessors below still work.
  void RemoveService(const GUID &service);

  CallRecorder &Calls() noexcept { return *recorder_; }
  const std::shared_ptr<CallRecorder> &Recorder() const noexcept { return recorder_; }
  // A further service on the root object, of one of the host's parts
  // (input, processes, recorder).
  void AddService(const GUID &id, qx::com::ComPtr<IUnknown> service);

  Node &AddNode(const NodeSetup &setup);
  // A control object under a node extension, with its mouse actions.
  ControlObject &AddControl(Node &node, const GUID &extension = kPrimaryControlExtension);
  ObjectTree &Tree() noexcept { return *tree_.Get(); }

  SyntaxService &Syntax() noexcept { return *syntax_.Get(); }
  PlaybackService &Playback() noexcept { return *playback_.Get(); }
  StateQuery &States() noexcept { return *states_.Get(); }
  NotificationSwitch &Notifications() noexcept { return *notifications_.Get(); }
  ObjectUseNotifier &ObjectUse() noexcept { return *objectUse_.Get(); }
  WindowNotice &WindowNotices() noexcept { return *windowNotice_.Get(); }
  LogObject &Log() noexcept { return *log_.Get(); }
  ScriptObjects &Scripts() noexcept { return *scripts_.Get(); }
  MessageDisplay &Messages() noexcept { return *messages_.Get(); }
  ProgressIndicator &Progress() noexcept { return *progress_.Get(); }
  OptionStore &Options() noexcept { return *options_; }

  // Lets go of what the host holds from a plug-in library, the test objects
  // attached to nodes, so that the library can unload.
  void ReleaseLibraryObjects();

 private:
  template <typename Service>
  void Publish(const GUID &id, const qx::com::ComPtr<Service> &service);

  std::shared_ptr<CallRecorder> recorder_;
  std::shared_ptr<OptionStore> options_;
  qx::com::ComPtr<HostRoot> root_;
  qx::com::ComPtr<ObjectTree> tree_;
  qx::com::ComPtr<SyntaxService> syntax_;
  qx::com::ComPtr<PlaybackService> playback_;
  qx::com::ComPtr<StateQuery> states_;
  qx::com::ComPtr<NotificationSwitch> notifications_;
  qx::com::ComPtr<ObjectUseNotifier> objectUse_;
  qx::com::ComPtr<WindowNotice> windowNotice_;
  qx::com::ComPtr<LogObject> log_;
  qx::com::ComPtr<ScriptObjects> scripts_;
  qx::com::ComPtr<MessageDisplay> messages_;
  qx::com::ComPtr<ProgressIndicator> progress_;
};

}  // namespace qx::host
