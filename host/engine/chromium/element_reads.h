// What the host has read of a page's elements since the page last changed,
// so an action reads each thing once: the members the registry's scan
// reads of every element (tag name, id, class and the states the controls
// ask for), each element's rectangle and whether it was brought into view.
// Anything that may run the page's scripts (input, a write or a method call
// through a proxy, a dialog answered, elements added or removed) forgets it
// all, and so does the clock's next Sleep, during which the page's timers
// may run: nothing read is older than the host's current turn. A select's
// options collection, once read, keeps its options for the turn too.
#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/engine/element_id.h"
#include "host/engine/geometry.h"

namespace qx::host::engine::chromium {

// The scanned members' names as a call argument.
nlohmann::json ScannedNames();

class ElementReads {
 public:
  // Whether the scan reads the member of every element; only plain values
  // (text, Booleans, finite numbers) are kept.
  static bool Scanned(const std::string &name);

  // The scan's values of one element, in ScannedNames' order: the value,
  // null for a member the element lacks, anything else for one it has
  // whose value is not kept.
  void KeepMembers(ElementId element, const nlohmann::json &values);
  bool Kept(ElementId element) const { return members_.contains(element); }
  // The member's value as the protocol gives a result ({type, value}).
  std::optional<nlohmann::json> Member(ElementId element, const std::string &name) const;
  // Whether the element has the member, when the scan told.
  std::optional<bool> Has(ElementId element, const std::string &name) const;

  void KeepRect(ElementId element, const Rect &rect);
  std::optional<Rect> RectOf(ElementId element) const;
  void KeepInView(ElementId element);
  bool InView(ElementId element) const { return inView_.contains(element); }

  // The options of the collection the registry holds by `collection`, in
  // their order, and the index of the one selected (-1 when none is).
  struct Options {
    std::vector<ElementId> items;
    long selectedIndex = -1;
  };
  void KeepOptions(long collection, Options options);
  const Options *OptionsOf(long collection) const;

  // Counts the turns: what a proxy keeps for a turn holds while this is unchanged.
  unsigned long Turn() const { return turn_; }

  void Forget();

 private:
  void ForgetAtNextSleep();

  // Per element, per member: its value, or null when the element lacks it.
  std::map<ElementId, std::map<std::string, nlohmann::json, std::less<>>> members_;
  std::map<ElementId, Rect> rects_;
  std::set<ElementId> inView_;
  std::map<long, Options> options_;
  unsigned long turn_ = 0;
  bool forgetScheduled_ = false;
  std::shared_ptr<ElementReads *> alive_ = std::make_shared<ElementReads *>(this);
};

}  // namespace qx::host::engine::chromium
