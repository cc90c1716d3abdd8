/*
 * Keeps the list of registered recorder components and plays recordings through them. Run wraps
 * the event setups in objects, lets the analyzers turn them into items, and only then lets the
 * generators turn the items into statements, so a generator sees the items of all analyzers. One
 * lock guards the component list; it is not held while analyzers or generators run.
 */
#include "host/recording/recorder_service.h"

#include <algorithm>
#include <new>

#include "host/com/opaque_dispatch.h"

namespace qx::host {

using qx::com::ComPtr;

namespace {

class MemberlessTarget : public qx::com::ComObject<qx::com::MultiThreaded, OpaqueDispatch> {};

}  // namespace

RecorderService::RecorderService(std::shared_ptr<CallRecorder> recorder)
    : RecordedObject(std::move(recorder), "Recorder") {}

size_t RecorderService::ComponentCount() const {
  std::lock_guard guard(lock_);
  return components_.size();
}

std::vector<ComPtr<IUnknown>> RecorderService::Components() const {
  std::lock_guard guard(lock_);
  return components_;
}

HRESULT RecorderService::RegisterComponent(IUnknown *component) {
  Record(3, component);
  // COM gives one IUnknown pointer per object whichever interface is asked, so the search below
  // finds a component registered earlier through another interface.
  ComPtr<IUnknown> identity = ComPtr<IUnknown>(component).Query<IUnknown>();
  if (!identity) return E_INVALIDARG;
  std::lock_guard guard(lock_);
  if (std::find(components_.begin(), components_.end(), identity) != components_.end()) return S_FALSE;
  components_.push_back(identity);
  return S_OK;
}

HRESULT RecorderService::UnregisterComponent(IUnknown *component) {
  Record(4, component);
  ComPtr<IUnknown> identity = ComPtr<IUnknown>(component).Query<IUnknown>();
  if (!identity) return E_INVALIDARG;
  std::lock_guard guard(lock_);
  auto found = std::find(components_.begin(), components_.end(), identity);
  if (found == components_.end()) return S_FALSE;
  components_.erase(found);
  return S_OK;
}

RecordingResult RecorderService::Run(const std::vector<EventSetup> &events, const TargetObjects &targets) {
  RecordingResult result;
  std::vector<ComPtr<RecordedEventObject>> &recorded = result.events;
  for (const EventSetup &event : events) {
    auto made = qx::com::MakeObject<RecordedEventObject>(event);
    if (!made) throw std::bad_alloc();
    recorded.push_back(made);
  }
  // Works on a copy taken under the lock: a component may register or unregister during its call
  // without blocking on the mutex or upsetting the loops. Such a change counts from the next run.
  const std::vector<ComPtr<IUnknown>> components = Components();
  for (const auto &component : components) {
    auto analyzer = component.Query<IqxScriptEventAnalyzer>();
    if (!analyzer) continue;
    // A new cursor for each analyzer, so each starts before the first event, while all append to
    // the same items.
    auto cursor = qx::com::MakeObject<EventCursor>(recorded, result.items);
    if (!cursor) throw std::bad_alloc();
    (void)analyzer->AnalyzeEvents(cursor.Get());
  }
  for (const auto &component : components) {
    auto generator = component.Query<IqxScriptGenerator>();
    if (!generator) continue;
    // The factory reads the position of this very cursor, so a statement is filed under the item
    // the generator has moved to when it accepts.
    auto items = qx::com::MakeObject<ItemCursor>(result.items, targets);
    auto factory =
        items ? qx::com::MakeObject<StatementFactory>(*items.Get(), targets, result.statements) : nullptr;
    if (!factory) throw std::bad_alloc();
    (void)generator->GenerateStatements(factory.Get(), items.Get());
  }
  return result;
}

RecorderService &InstallRecorder(Host &host) {
  auto service = qx::com::MakeObject<RecorderService>(host.Recorder());
  if (!service) throw std::bad_alloc();
  host.AddService(kRecorderService, service.Query<IUnknown>());
  return *service.Get();
}

ComPtr<IUnknown> MakeTargetObject() {
  auto target = qx::com::MakeObject<MemberlessTarget>();
  if (!target) throw std::bad_alloc();
  return target.Query<IUnknown>();
}

}  // namespace qx::host
