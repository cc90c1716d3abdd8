// One page's target in the browser, shared by the page and the dispatch
// proxies of its objects: the protocol session, the page's registry of
// elements (which gives each element its ElementId and keeps it alive while
// a proxy holds it) and whether the page's execution context is gone. A
// proxy may outlive its page: it then finds the target gone. While a dialog
// the page opened is open the page's scripts stand still and answer no
// call: calls to the page fail at once then, as calls to a page that went.
#pragma once
#include <oaidl.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/engine/chromium/devtools_connection.h"
#include "host/engine/chromium/element_reads.h"
#include "host/engine/element_id.h"

namespace qx::host::engine::chromium {

class PageTarget : public std::enable_shared_from_this<PageTarget> {
 public:
  PageTarget(std::shared_ptr<DevToolsConnection> connection, std::string session)
      : connection_(std::move(connection)), session_(std::move(session)) {}

  // Reads the browser's events for this page first, so a page that went
  // away is seen as gone before a call is made.
  bool Gone();
  void MarkGone() {
    gone_ = true;
    reads_.Forget();
  }
  void SetEventReader(std::function<void()> reader) { readEvents_ = std::move(reader); }
  // The page's state may have changed through a proxy (a write, a call).
  void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }
  void Changed() {
    reads_.Forget();
    if (changed_) changed_();
  }

  void HoldForDialog(bool held) { heldForDialog_ = held; }
  bool HeldForDialog() const { return heldForDialog_; }

  DevToolsConnection &Connection() { return *connection_; }
  const std::string &Session() const { return session_; }
  // A call to the page; throws ProtocolError when a dialog the page opened holds it.
  nlohmann::json Call(std::string_view method, nlohmann::json params = nlohmann::json::object());
  // As Call, but nothing when a dialog the page opened holds it (an input event).
  std::optional<nlohmann::json> Input(std::string_view method, nlohmann::json params);
  // A call the browser answers while the page's dialog is open.
  nlohmann::json CallBrowser(std::string_view method, nlohmann::json params);

  // The host's own world of the page (the protocol's isolated world): its
  // scripts share the page's DOM but none of the page's scripts' objects,
  // so no page script sees or changes them. Made once the page has loaded.
  void MakeHostWorld(const std::string &frameId);
  // Evaluates an expression in the host's world; the result's remote object.
  nlohmann::json Evaluate(const char *expression);
  // The registry's remote object, made in the host's world when first asked.
  const std::string &Registry();
  // Calls a function on the registry with `this` the registry.
  nlohmann::json CallOnRegistry(const char *function, nlohmann::json arguments, bool byValue);

  // What was read of the elements since the page last changed.
  ElementReads &Reads() { return reads_; }

  // What a proxy that goes held in the page (an element, or another object
  // by its number) is let go of with the others at the clock's next Sleep,
  // in one call; an element held again meanwhile stays held.
  void LetGo(ElementId element, long object);
  void HoldAgain(ElementId element) { std::erase(lettingGoElements_, element); }

  // The members every object of a kind has, as its prototype gives them:
  // no page script reaches the host's world to change a prototype there.
  bool SharedMember(const std::string &kind, const std::string &name) const {
    const auto found = sharedMembers_.find(kind);
    return found != sharedMembers_.end() && found->second.contains(name);
  }
  void KeepSharedMember(const std::string &kind, const std::string &name) {
    sharedMembers_[kind].insert(name);
  }

  // The proxy of an element while one lives, for identity.
  IDispatch *CachedElement(ElementId element) const;
  void CacheElement(ElementId element, IDispatch *proxy);
  void ForgetElement(ElementId element);

 private:
  // Lets go of the proxies' objects gathered since the last Sleep, in one call.
  void LetGoNow();

  std::shared_ptr<DevToolsConnection> connection_;
  std::string session_;
  std::string registry_;
  int hostWorld_ = -1;
  bool gone_ = false;
  bool heldForDialog_ = false;
  std::function<void()> readEvents_;
  std::function<void()> changed_;
  ElementReads reads_;
  std::vector<ElementId> lettingGoElements_;
  std::vector<long> lettingGoObjects_;
  std::map<std::string, std::set<std::string>> sharedMembers_;
  std::map<ElementId, IDispatch *> elements_;  // not counted: a proxy clears its entry when it goes
};

}  // namespace qx::host::engine::chromium
