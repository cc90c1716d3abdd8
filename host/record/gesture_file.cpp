/*
 * Reads a gestures file into checked gestures and words them again for display. ReadGestures goes
 * over the text twice: one parse builds the document, the other feeds LineFinder, because the
 * document does not keep the lines its values stood on. GestureOf then turns one array element at
 * a time into a Gesture, with the line found for it. The first failure throws GestureError and
 * ends the reading, so a caller gets a whole file or none.
 */
#include "host/record/gesture_file.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

namespace qx::host::record {
namespace {

using nlohmann::json;

int LineAt(std::string_view text, size_t offset) {
  const size_t end = std::min(offset, text.size());
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// A character iterator that counts the lines it has passed, so that a SAX
// handler learns the line of what it is told.
class LineCountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char *;
  using reference = const char &;

  // The count lives outside the iterator, because the parser works on copies and they must all
  // advance the same number.
  LineCountingIterator(const char *at, int *line) : at_(at), line_(line) {}
  reference operator*() const { return *at_; }
  LineCountingIterator &operator++() {
    if (*at_ == '\n') ++*line_;
    ++at_;
    return *this;
  }
  LineCountingIterator operator++(int) {
    LineCountingIterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const LineCountingIterator &a, const LineCountingIterator &b) {
    return a.at_ == b.at_;
  }

 private:
  const char *at_;
  int *line_;
};

// The lines of the "page" key and of each object of the "gestures" array.
class LineFinder : public json::json_sax_t {
 public:
  // Holds a reference to the count the iterators advance, so reading it during an event gives the
  // line the parser has reached.
  explicit LineFinder(const int &line) : line_(line) {}

  int pageLine = 1;
  std::vector<int> gestureLines;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(json::number_integer_t) override { return Value(); }
  bool number_unsigned(json::number_unsigned_t) override { return Value(); }
  bool number_float(json::number_float_t, const json::string_t &) override { return Value(); }
  bool string(json::string_t &) override { return Value(); }
  bool binary(json::binary_t &) override { return Value(); }
  bool start_object(std::size_t) override {
    // Value looks at the depth outside the new object, so it must run before Enter; the other way
    // round no gesture object would be noted.
    Value();
    Enter(false);
    return true;
  }
  bool key(json::string_t &name) override {
    // At depth one the key belongs to the outermost object; a "page" or "gestures" key deeper down
    // is passed over.
    if (depth_.size() == 1) {
      topKey_ = name;
      if (name == "page") pageLine = line_;
    }
    return true;
  }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override {
    Value();
    Enter(depth_.size() == 1 && topKey_ == "gestures");
    return true;
  }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override {
    return false;
  }

 private:
  // A value of the gestures array starts on this line.
  bool Value() {
    // Depth two with a true mark means directly inside the gestures array. Values that are no
    // objects are noted too, which keeps the lines in step with the array's indexes.
    if (depth_.size() == 2 && depth_.back()) gestureLines.push_back(line_);
    return true;
  }
  void Enter(bool gestures) { depth_.push_back(gestures); }
  bool Leave() {
    depth_.pop_back();
    return true;
  }

  const int &line_;
  std::vector<bool> depth_;  // per open value: whether it is the gestures array
  std::string topKey_;
};

// Null stands both for a missing key and for a value that is no string. The pointer leads into the
// object, which must outlive it.
const std::string *Text(const json &object, const char *name) {
  auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get_ptr<const std::string *>() : nullptr;
}

MouseButton ButtonNamed(const json &gesture, int line) {
  auto found = gesture.find("button");
  if (found == gesture.end()) return MouseButton::kLeft;
  // A value that is no string is turned into its JSON text, so that the refusal can quote it: 3 is
  // reported as "3".
  const std::string name = found->is_string() ? found->get<std::string>() : found->dump();
  if (name == "left") return MouseButton::kLeft;
  if (name == "right") return MouseButton::kRight;
  if (name == "middle") return MouseButton::kMiddle;
  throw GestureError(
      line, "there is no mouse button " + json(name).dump() + "; the buttons are left, right and middle.");
}

// A gesture's keys: the one that names its kind first.
struct GestureKeys {
  const char *kind;
  std::vector<const char *> others;
};
const GestureKeys kGestureKeys[] = {{"click", {"button"}}, {"type", {"into"}}, {"select", {"in"}}};

// Refuses any key the gesture does not take, by its name.
void CheckKeys(const json &object, const GestureKeys &keys, int line) {
  for (const auto &[name, value] : object.items()) {
    // The name is a std::string, so the search compares characters and not pointers.
    if (name == keys.kind || std::find(keys.others.begin(), keys.others.end(), name) != keys.others.end())
      continue;
    std::string taken = json(keys.kind).dump();
    for (const char *other : keys.others) taken += " and " + json(other).dump();
    throw GestureError(line, "a " + json(keys.kind).dump() + " gesture has no key " + json(name).dump() +
                                 "; it takes " + taken + ".");
  }
}

// The selector under `key`; `what` says which element it names.
const std::string &NamedElement(const json &object, const char *key, const char *kind, const char *what,
                                int line) {
  const std::string *selector = Text(object, key);
  if (!selector)
    throw GestureError(line, "a " + json(kind).dump() + " gesture names " + what + " with " +
                                 json(key).dump() + ", a selector.");
  return *selector;
}

// One caption, or an array of at least one.
std::vector<std::string> Captions(const json &value, bool &several, int line) {
  several = value.is_array();
  std::vector<std::string> captions;
  // Stopping at the first value that is no string leaves the count short, which the check below
  // refuses: ["Lemon", 3] gives one caption for two values. An empty array is refused for having
  // none.
  for (const json &caption : several ? value : json::array({value})) {
    if (!caption.is_string()) break;
    captions.push_back(caption.get<std::string>());
  }
  if (captions.empty() || captions.size() != (several ? value.size() : 1))
    throw GestureError(
        line, "a \"select\" gesture names the caption of an item, or an array of captions, to choose.");
  return captions;
}

Gesture GestureOf(const json &object, int line) {
  if (!object.is_object())
    throw GestureError(line, "a gesture is an object, such as {\"click\": \"#gift\"}.");
  Gesture gesture;
  gesture.line = line;
  // The first kind found in table order decides. An object with both "click" and "type" is taken
  // for a click, and CheckKeys then refuses "type".
  for (const GestureKeys &keys : kGestureKeys) {
    if (!object.contains(keys.kind)) continue;
    CheckKeys(object, keys, line);
    const std::string kind = keys.kind;
    if (kind == "click") {
      gesture.selector = NamedElement(object, "click", "click", "the element it clicks", line);
      gesture.button = ButtonNamed(object, line);
    } else if (kind == "type") {
      // An empty text is accepted; a missing string is what gets refused.
      const std::string *text = Text(object, "type");
      if (!text) throw GestureError(line, "a \"type\" gesture types a text.");
      gesture.kind = GestureKind::kType;
      gesture.text = *text;
      gesture.selector = NamedElement(object, "into", "type", "the element it types into", line);
    } else {
      gesture.kind = GestureKind::kSelect;
      gesture.items = Captions(object.at("select"), gesture.several, line);
      gesture.selector = NamedElement(object, "in", "select", "the select it chooses in", line);
    }
    return gesture;
  }
  // Names the object's first key in the order the library keeps them, which is sorted and not the
  // file's. An empty object has no first key to read, hence the separate case.
  const std::string kind = object.empty() ? std::string("{}") : object.begin().key();
  throw GestureError(line, "there is no gesture " + json(kind).dump() +
                               "; a gesture clicks (\"click\": selector), types (\"type\": text, \"into\": "
                               "selector) or chooses (\"select\": caption or [captions], \"in\": selector).");
}

}  // namespace

GestureFile ReadGestures(std::string_view text, const std::filesystem::path &folder) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error &error) {
    // The parser's own words, without its numbering and its place, which the
    // line gives.
    std::string what = error.what();
    if (const size_t place = what.find(", column "); place != std::string::npos)
      if (const size_t words = what.find(": ", place); words != std::string::npos) what.erase(0, words + 2);
    // The parser counts bytes from 1 and LineAt from 0; a count of 0 must not be lowered, since it
    // would wrap round.
    throw GestureError(LineAt(text, error.byte > 0 ? error.byte - 1 : 0), "this is no JSON text: " + what);
  }
  // Starts at 1 for the first line. The second parse may ignore its result, as the same text has
  // already been parsed successfully.
  int line = 1;
  LineFinder lines(line);
  (void)json::sax_parse(LineCountingIterator(text.data(), &line),
                        LineCountingIterator(text.data() + text.size(), &line), &lines);

  if (!document.is_object())
    throw GestureError(1, "a gestures file is an object with \"page\" and \"gestures\".");
  const std::string *page = Text(document, "page");
  if (!page)
    throw GestureError(lines.pageLine, "the file names its page with \"page\", relative to its folder.");
  auto gestures = document.find("gestures");
  if (gestures == document.end() || !gestures->is_array())
    throw GestureError(lines.pageLine, "the file lists its gestures in an array \"gestures\".");
  GestureFile file;
  // Going through u8string makes the path read as UTF-8 whatever the platform's narrow encoding.
  // An absolute page replaces the folder.
  file.page = folder / std::filesystem::path(std::u8string(page->begin(), page->end()));
  file.pageLine = lines.pageLine;
  for (size_t i = 0; i < gestures->size(); ++i) {
    const int at = i < lines.gestureLines.size() ? lines.gestureLines[i] : lines.pageLine;
    file.gestures.push_back(GestureOf((*gestures)[i], at));
  }
  return file;
}

// Texts and captions are written as JSON strings, so a quote or line break in them is escaped and
// the description stays on one line.
std::string Describe(const Gesture &gesture) {
  if (gesture.kind == GestureKind::kType)
    return "type " + json(gesture.text).dump() + " into " + gesture.selector;
  // Taking the front relies on Captions having refused an empty list. The flag, not the count,
  // picks the form: ["Lemon"] keeps its brackets.
  if (gesture.kind == GestureKind::kSelect)
    return "select " + (gesture.several ? json(gesture.items) : json(gesture.items.front())).dump() + " in " +
           gesture.selector;
  const char *button = gesture.button == MouseButton::kRight    ? "right "
                       : gesture.button == MouseButton::kMiddle ? "middle "
                                                                : "";
  return std::string(button) + "click " + gesture.selector;
}

}  // namespace qx::host::record
