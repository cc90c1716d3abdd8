// A gestures file: what a user does on one page, for `qxhost record`.
//
//   {
//     "page": "../shop.html",
//     "gestures": [
//       {"click": "#gift"},
//       {"click": "#help", "button": "right"},
//       {"type": "2", "into": "#quantity"},
//       {"select": "Banana", "in": "#tea"},
//       {"select": ["Lemon", "Milk"], "in": "#extras"}
//     ]
//   }
//
// "page" is relative to the file's folder. A gesture clicks an element
// ("click", with "button" "left", "right" or "middle"; left unless given),
// clicks into one and types text ("type" and "into"), or chooses the items
// of a select by their captions ("select", one caption or several, and
// "in"); elements are named by the selectors of page.find. A key a gesture
// does not take is refused by its name. Every failure names the line it is
// on.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/input/input_delivery.h"

namespace qx::host::record {

// Its text begins with the line the failure is on.
class GestureError : public std::runtime_error {
 public:
  GestureError(int line, const std::string &message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message) {}
};

enum class GestureKind { kClick, kType, kSelect };

struct Gesture {
  GestureKind kind = GestureKind::kClick;
  std::string selector;  // the element clicked, typed into or chosen in
  MouseButton button = MouseButton::kLeft;
  std::string text;                // typed, UTF-8
  std::vector<std::string> items;  // the captions chosen, UTF-8
  bool several = false;            // the captions were given as an array
  int line = 0;
};

struct GestureFile {
  std::filesystem::path page;  // as the file names it, joined to the file's folder
  int pageLine = 0;
  std::vector<Gesture> gestures;
};

// Throws GestureError.
GestureFile ReadGestures(std::string_view text, const std::filesystem::path &folder);

// The gesture as one line: `click #gift`, `right click #help`,
// `type "2" into #quantity`, `select ["Lemon","Milk"] in #extras`.
std::string Describe(const Gesture &gesture);

}  // namespace qx::host::record
