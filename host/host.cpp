/*
 * Builds the host's services, publishes them on one root object under their GUIDs, and offers
 * helpers that fill the object tree. The services share one call recorder, so their calls land in
 * a single record. Construction either completes or throws, so the accessors can dereference their
 * members without a test.
 */
#include "host/host.h"

#include <new>

#include "host/messages/progress_service.h"
#include "host/options/options_service.h"

namespace qx::host {
namespace {

using qx::com::ComPtr;
using qx::com::MakeObject;

template <typename T, typename... Args>
ComPtr<T> Make(Args &&...args) {
  auto made = MakeObject<T>(std::forward<Args>(args)...);
  if (!made) throw std::bad_alloc();
  return made;
}

// An empty pointer here means the element could not be made, so it is reported as the same
// exception Make throws.
qx::com::Variant ElementValue(const ComPtr<SyntaxElement> &element) {
  if (!element) throw std::bad_alloc();
  return qx::com::Variant::Dispatch(static_cast<OpaqueDispatch *>(element.Get()));
}

}  // namespace

// Members are initialised in the order the header declares them, so recorder_ must stay ahead of
// the objects that take it.
Host::Host()
    : recorder_(std::make_shared<CallRecorder>()),
      options_(std::make_shared<OptionStore>()),
      root_(Make<HostRoot>(recorder_)),
      tree_(MakeObjectTree(recorder_)),
      syntax_(Make<SyntaxService>(recorder_)),
      playback_(Make<PlaybackService>(recorder_)),
      states_(Make<StateQuery>(recorder_)),
      notifications_(Make<NotificationSwitch>(recorder_)),
      objectUse_(Make<ObjectUseNotifier>(recorder_)),
      windowNotice_(Make<WindowNotice>(recorder_)),
      log_(Make<LogObject>(recorder_)),
      scripts_(Make<ScriptObjects>(recorder_)),
      messages_(Make<MessageDisplay>(recorder_)),
      progress_(Make<ProgressIndicator>(recorder_)) {
  // The tree does not come from Make, so it is tested here, before its first use.
  if (!tree_) throw std::bad_alloc();
  tree_->Root().SetProperty(kSyntaxElementProperty, ElementValue(syntax_->MakeElement({OLESTR("Sys"), {}})));
  scripts_->Add(OLESTR("Log"), log_.Query<IUnknown>());
  Publish(__uuidof(IqxObjectTree), tree_);
  Publish(__uuidof(IqxSyntaxService), syntax_);
  Publish(kPlaybackService, playback_);
  Publish(__uuidof(IqxStateQuery), states_);
  Publish(__uuidof(IqxNotificationSwitch), notifications_);
  Publish(__uuidof(IqxObjectUseNotifier), objectUse_);
  Publish(__uuidof(IqxWindowNotice), windowNotice_);
  Publish(__uuidof(IqxScriptObjects), scripts_);
  Publish(__uuidof(IqxMessages), messages_);
  // This service and the two option services below have no member of their own. The host keeps
  // what they work on, progress_ and options_, which Progress() and Options() reach directly.
  Publish(__uuidof(IqxProgress), Make<ProgressService>(recorder_, progress_));
  Publish(__uuidof(IqxOptions), Make<OptionsService>(recorder_, "Options", options_));
  Publish(kOptionReaderService, Make<OptionReader>(recorder_, "OptionReader", options_));
}

Host::~Host() = default;

template <typename Service>
void Host::Publish(const GUID &id, const ComPtr<Service> &service) {
  root_->AddService(id, service.template Query<IUnknown>());
}

// The pointer is lent without an added reference, so a receiver that keeps it must add its own.
IUnknown *Host::Root() const noexcept { return static_cast<IqxHostServices *>(root_.Get()); }

void Host::RemoveService(const GUID &service) { root_->RemoveService(service); }

void Host::AddService(const GUID &service, ComPtr<IUnknown> object) {
  root_->AddService(service, std::move(object));
}

Node &Host::AddNode(const NodeSetup &setup) {
  Node &node = tree_->AddNode(setup.name, setup.key, setup.type, setup.parent);
  if (setup.step) node.SetProperty(kSyntaxElementProperty, ElementValue(syntax_->MakeElement(*setup.step)));
  if (setup.ownSyntax)
    node.SetProperty(kOwnSyntaxProperty, ElementValue(syntax_->MakeElement(*setup.ownSyntax)));
  // A nativeType without a native element has no effect.
  if (setup.native) {
    node.SetNative(setup.native);
    if (setup.nativeType) node.AddExtension(*setup.nativeType, setup.native);
  }
  return node;
}

// The local pointer lets go on return, so the reference handed back relies on the node's extension
// to keep the control alive.
ControlObject &Host::AddControl(Node &node, const GUID &extension) {
  auto control = Make<ControlObject>(recorder_, node.Name());
  node.AddExtension(extension, control.Query<IUnknown>());
  return *control.Get();
}

// Call this while the library is still loaded, because the last Release of one of its objects runs
// the library's code.
void Host::ReleaseLibraryObjects() { tree_->Root().ReleaseAttachments(); }

}  // namespace qx::host
