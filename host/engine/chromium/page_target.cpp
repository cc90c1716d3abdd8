#include "host/engine/chromium/page_target.h"

#include "host/engine/chromium/page_scripts.h"

namespace qx::host::engine::chromium {

using nlohmann::json;

bool PageTarget::Gone() {
  if (!gone_ && readEvents_) readEvents_();
  return gone_ || connection_->Lost();
}

json PageTarget::Call(std::string_view method, json params) {
  return connection_->Call(method, std::move(params), session_);
}

const std::string &PageTarget::Registry() {
  if (registry_.empty()) {
    const json made = Call("Runtime.evaluate", {{"expression", scripts::kRegistry}});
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

IDispatch *PageTarget::CachedElement(ElementId element) const {
  auto found = elements_.find(element);
  return found == elements_.end() ? nullptr : found->second;
}

void PageTarget::CacheElement(ElementId element, IDispatch *proxy) { elements_[element] = proxy; }

void PageTarget::ForgetElement(ElementId element) { elements_.erase(element); }

}  // namespace qx::host::engine::chromium
