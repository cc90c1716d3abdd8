/*
 * Values read from page elements are kept here so that repeated questions can be answered without
 * asking the browser again. The Keep methods store members, rectangles and option lists, and the
 * lookups return them or nothing when they are not known. Each Keep method that stores something
 * also schedules a Forget, so what is kept lasts at most until the clock next runs its scheduled
 * work.
 */
#include "host/engine/chromium/element_reads.h"

#include <qxwin/clock.h>

#include <algorithm>
#include <cmath>

namespace qx::host::engine::chromium {

using nlohmann::json;

namespace {

// The order is a contract: KeepMembers pairs names with values by position, so the values must
// come in the order ScannedNames gives.
constexpr const char *kScannedMembers[] = {"tagName",  "id",       "className",     "disabled", "checked",
                                           "selected", "readOnly", "selectedIndex", "type",     "text",
                                           "size",     "multiple", "ObjectType"};

// The protocol's result for a plain value; nothing for any other.
std::optional<json> ResultOf(const json &value) {
  if (value.is_string()) return json{{"type", "string"}, {"value", value}};
  if (value.is_boolean()) return json{{"type", "boolean"}, {"value", value}};
  // JSON has no form for NaN or infinity, so such a number counts as not known.
  if (value.is_number() && std::isfinite(value.get<double>()))
    return json{{"type", "number"}, {"value", value}};
  return std::nullopt;
}

}  // namespace

json ScannedNames() {
  json names = json::array();
  for (const char *name : kScannedMembers) names.push_back(name);
  return json{{"value", std::move(names)}};
}

bool ElementReads::Scanned(const std::string &name) {
  return std::find(std::begin(kScannedMembers), std::end(kScannedMembers), name) != std::end(kScannedMembers);
}

void ElementReads::KeepMembers(ElementId element, const json &values) {
  if (!values.is_array() || values.size() != std::size(kScannedMembers)) return;
  auto &members = members_[element];
  members.clear();
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Three cases are told apart. A null is stored as an empty entry, meaning the element lacks
    // the member; a plain value is stored as a protocol result, "INPUT" becoming {"type":
    // "string", "value": "INPUT"}; anything else is left out and stays unknown.
    if (values[i].is_null())
      members.emplace(kScannedMembers[i], json());
    else if (std::optional<json> result = ResultOf(values[i]))
      members.emplace(kScannedMembers[i], std::move(*result));
  }
  ForgetAtNextSleep();
}

std::optional<json> ElementReads::Member(ElementId element, const std::string &name) const {
  const auto members = members_.find(element);
  if (members == members_.end()) return std::nullopt;
  const auto member = members->second.find(name);
  // A member known to be missing gives nothing here, just like an unknown one; Has tells the two
  // apart, with false for missing and nothing for unknown.
  if (member == members->second.end() || member->second.is_null()) return std::nullopt;
  return member->second;
}

std::optional<bool> ElementReads::Has(ElementId element, const std::string &name) const {
  const auto members = members_.find(element);
  if (members == members_.end()) return std::nullopt;
  const auto member = members->second.find(name);
  if (member == members->second.end()) return std::nullopt;
  return !member->second.is_null();
}

void ElementReads::KeepRect(ElementId element, const Rect &rect) {
  rects_[element] = rect;
  ForgetAtNextSleep();
}

void ElementReads::KeepInView(ElementId element) {
  inView_.insert(element);
  ForgetAtNextSleep();
}

std::optional<Rect> ElementReads::RectOf(ElementId element) const {
  const auto found = rects_.find(element);
  if (found == rects_.end()) return std::nullopt;
  return found->second;
}

void ElementReads::KeepOptions(long collection, Options options) {
  options_[collection] = std::move(options);
  ForgetAtNextSleep();
}

// The pointer leads into options_ itself, so it must not be held across a Forget.
const ElementReads::Options *ElementReads::OptionsOf(long collection) const {
  const auto found = options_.find(collection);
  return found == options_.end() ? nullptr : &found->second;
}

void ElementReads::Forget() {
  ++turn_;
  options_.clear();
  members_.clear();
  rects_.clear();
  inView_.clear();
}

// One scheduled Forget covers everything kept before it runs. The flag is cleared there, so the
// next value kept schedules a new one. The callback holds only a weak pointer, so it does nothing
// if this object is gone by then.
void ElementReads::ForgetAtNextSleep() {
  if (forgetScheduled_) return;
  forgetScheduled_ = true;
  qx::platform::ScheduleAfter(0, [alive = std::weak_ptr<ElementReads *>(alive_)] {
    if (const std::shared_ptr<ElementReads *> reads = alive.lock()) {
      (*reads)->forgetScheduled_ = false;
      (*reads)->Forget();
    }
  });
}

}  // namespace qx::host::engine::chromium
