/*
 * Sends protocol calls to one page's session and keeps the handle of the registry that the
 * proxies' calls run on. Call goes through Input, which gives nothing while a dialog holds the
 * page, and turns that into a ProtocolError; CallBrowser skips that check. MakeHostWorld has to
 * come before the first use of the registry, which is made in the world whose id it keeps. LetGo
 * gathers the numbers that proxies drop, and LetGoNow sends them together.
 */
#include "host/engine/chromium/page_target.h"

#include <qxwin/clock.h>

#include "host/engine/chromium/page_scripts.h"

namespace qx::host::engine::chromium {

using nlohmann::json;

constexpr std::string_view kDialogOpening = "Page.javascriptDialogOpening";
constexpr const char *kHostWorld = "qxhost";

bool PageTarget::Gone() {
  if (!gone_ && readEvents_) readEvents_();
  return gone_ || connection_->Lost();
}

json PageTarget::Call(std::string_view method, json params) {
  std::optional<json> answer = Input(method, std::move(params));
  if (!answer) throw ProtocolError(std::string(method) + ": the page shows a dialog");
  return std::move(*answer);
}

json PageTarget::CallBrowser(std::string_view method, json params) {
  return connection_->Call(method, std::move(params), session_);
}

std::optional<json> PageTarget::Input(std::string_view method, json params) {
  if (heldForDialog_) return std::nullopt;
  return connection_->CallUnlessEvent(method, std::move(params), session_, kDialogOpening);
}

// The binding comes first because the registry, when it is made, starts watching for changed
// elements only if it finds the binding on its window.
void PageTarget::MakeHostWorld(const std::string &frameId) {
  (void)Call("Runtime.addBinding",
             {{"name", scripts::kElementsChangedBinding}, {"executionContextName", kHostWorld}});
  const json made = Call("Page.createIsolatedWorld", {{"frameId", frameId}, {"worldName", kHostWorld}});
  hostWorld_ = made.value("executionContextId", -1);
  if (hostWorld_ < 0) throw ProtocolError("the host's world of the page cannot be made");
}

json PageTarget::Evaluate(const char *expression) {
  return Call("Runtime.evaluate", {{"expression", expression}, {"contextId", hostWorld_}});
}

const std::string &PageTarget::Registry() {
  // A failed attempt leaves the handle empty, so the next call tries again.
  if (registry_.empty()) {
    const json made = Evaluate(scripts::kRegistry);
    if (made.contains("exceptionDetails") || !made["result"].contains("objectId"))
      throw ProtocolError("the page's registry cannot be made");
    registry_ = made["result"]["objectId"];
  }
  return registry_;
}

json PageTarget::CallOnRegistry(const char *function, json arguments, bool byValue) {
  return Call("Runtime.callFunctionOn", {{"objectId", Registry()},
                                         {"functionDeclaration", function},
                                         {"arguments", std::move(arguments)},
                                         {"returnByValue", byValue}});
}

void PageTarget::LetGo(ElementId element, long object) {
  if (gone_ || connection_->Lost()) return;
  // Only the first number gathered schedules the call: three proxies dropped in one turn make one
  // timer and one call.
  const bool first = lettingGoElements_.empty() && lettingGoObjects_.empty();
  if (element != kNoElement)
    lettingGoElements_.push_back(element);
  else
    lettingGoObjects_.push_back(object);
  // The weak pointer lets the target go before the timer fires.
  if (first)
    qx::platform::ScheduleAfter(0, [target = weak_from_this()] {
      if (const std::shared_ptr<PageTarget> alive = target.lock()) alive->LetGoNow();
    });
}

void PageTarget::LetGoNow() {
  // The lists are emptied before Gone and the call, so a number dropped meanwhile starts a new
  // batch with its own timer.
  json elements(std::move(lettingGoElements_)), objects(std::move(lettingGoObjects_));
  lettingGoElements_.clear();
  lettingGoObjects_.clear();
  if (Gone() || (elements.empty() && objects.empty())) return;
  try {
    (void)CallOnRegistry(scripts::kLetGo, json::array({json{{"value", elements}}, json{{"value", objects}}}),
                         true);
  } catch (const std::exception &) {
    // The page went meanwhile: nothing is held any more.
  }
}

IDispatch *PageTarget::CachedElement(ElementId element) const {
  auto found = elements_.find(element);
  return found == elements_.end() ? nullptr : found->second;
}

void PageTarget::CacheElement(ElementId element, IDispatch *proxy) { elements_[element] = proxy; }

void PageTarget::ForgetElement(ElementId element) { elements_.erase(element); }

}  // namespace qx::host::engine::chromium
