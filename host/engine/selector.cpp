/*
 * Turns selector text into compound steps and finds the elements that satisfy them by reading
 * members through IDispatch. Reader walks the text from left to right, and whitespace between two
 * steps means that the later one lies somewhere inside the earlier. Matching goes the other way:
 * an element must satisfy the last step, then its parent chain is climbed for the rest. Attribute
 * tests read DOM members by name, not markup, and a failed read counts as an absent member.
 */
#include "host/engine/selector.h"

#include <cwctype>

#include "qxcom/utf8.h"
#include "qxcom/variant.h"

namespace qx::host::engine {
namespace {

using qx::com::WString;

bool IsNameCharacter(WCHAR c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c > 0x7F;
}

WString Lower(WString text) {
  for (auto &c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<WCHAR>(c - 'A' + 'a');
  return text;
}

class Reader {
 public:
  // Parsing runs over the converted text; source_ only views the caller's bytes for error
  // messages, so they must outlive the Reader.
  explicit Reader(std::string_view text) : source_(text), text_(qx::com::FromUtf8(text)) {}

  std::vector<CompoundSelector> Selector() {
    std::vector<CompoundSelector> steps;
    SkipSpace();
    while (!AtEnd()) {
      steps.push_back(Compound());
      SkipSpace();
    }
    if (steps.empty()) Fail("an empty selector");
    return steps;
  }

 private:
  CompoundSelector Compound() {
    CompoundSelector step;
    bool any = false;
    if (Peek() == '*') {
      ++at_;
      any = true;
    } else if (IsNameCharacter(Peek())) {
      step.tag = Lower(Name("tag name"));
      any = true;
    }
    while (!AtEnd() && !IsSpace(Peek())) {
      const WCHAR c = text_[at_++];
      if (c == '#') {
        step.id = Name("id");
      } else if (c == '.') {
        step.classes.push_back(Name("class name"));
      } else if (c == '[') {
        step.attributes.push_back(Attribute());
      } else {
        // Steps back so that the reported position is the offending character's: "div > a" fails
        // at character 5, as > is not supported.
        --at_;
        Fail("an unexpected character");
      }
      any = true;
    }
    if (!any) Fail("a missing selector");
    return step;
  }

  AttributeTest Attribute() {
    SkipSpace();
    // A value left as nullopt, as in [checked], asks later whether the member reads as true;
    // [type=radio] compares its text instead.
    AttributeTest test{Name("attribute name"), std::nullopt};
    SkipSpace();
    if (Peek() == '=') {
      ++at_;
      SkipSpace();
      test.value = (Peek() == '"' || Peek() == '\'') ? Quoted() : Name("attribute value");
      SkipSpace();
    }
    if (Peek() != ']') Fail("a missing ]");
    ++at_;
    return test;
  }

  // Takes characters as they stand up to the same quote, without escapes, so spaces, ] and the
  // other kind of quote can appear inside.
  WString Quoted() {
    const WCHAR quote = text_[at_++];
    WString value;
    while (!AtEnd() && Peek() != quote) value += text_[at_++];
    if (AtEnd()) Fail("an unterminated quoted value");
    ++at_;
    return value;
  }

  WString Name(const char *what) {
    const size_t start = at_;
    while (!AtEnd() && IsNameCharacter(Peek())) ++at_;
    if (at_ == start) Fail(std::string("a missing ") + what);
    return text_.substr(start, at_ - start);
  }

  [[noreturn]] void Fail(const std::string &what) const {
    throw SelectorError("The selector \"" + std::string(source_) + "\" cannot be read: " + what +
                        " at character " + std::to_string(at_ + 1) + ".");
  }

  static bool IsSpace(WCHAR c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  void SkipSpace() {
    while (!AtEnd() && IsSpace(Peek())) ++at_;
  }
  bool AtEnd() const { return at_ >= text_.size(); }
  WCHAR Peek() const { return AtEnd() ? 0 : text_[at_]; }

  std::string_view source_;
  WString text_;
  size_t at_ = 0;
};

// The member as the DOM answers it; nothing when the element has no such member.
std::optional<qx::com::Variant> Member(IDispatch *element, const WString &name) {
  WString text = name;
  LPOLESTR names[] = {text.data()};
  DISPID id = DISPID_UNKNOWN;
  if (FAILED(element->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return std::nullopt;
  DISPPARAMS none{};
  qx::com::Variant value;
  if (FAILED(element->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, value.Out(),
                             nullptr, nullptr)))
    return std::nullopt;
  return value;
}

std::optional<WString> TextOf(const qx::com::Variant &value) {
  // Without this, VariantChangeType would turn true into "-1", and [checked=true] could not match.
  if (value.vt == VT_BOOL) return WString(value.boolVal ? OLESTR("true") : OLESTR("false"));
  qx::com::Variant text;
  if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR)) || text.vt != VT_BSTR) return std::nullopt;
  return WString(text.bstrVal ? text.bstrVal : OLESTR(""), SysStringLen(text.bstrVal));
}

std::optional<WString> MemberText(IDispatch *element, const WString &name) {
  auto value = Member(element, name);
  return value ? TextOf(*value) : std::nullopt;
}

// Strings count by length alone, so "0" and "false" read as true. Other types must convert to a
// nonzero number; one that cannot convert, such as VT_NULL, reads as false.
bool ReadsTrue(const qx::com::Variant &value) {
  if (value.vt == VT_BOOL) return value.boolVal != VARIANT_FALSE;
  if (value.vt == VT_BSTR) return SysStringLen(value.bstrVal) > 0;
  qx::com::Variant number;
  return SUCCEEDED(VariantChangeType(&number, &value, 0, VT_R8)) && number.dblVal != 0;
}

// Compares whole pieces between spaces: "a bc" gives the ranges 0 to 1 and 2 to 4, so "bc" is
// found but "b" is not. After the last piece start is 5, past the size, which ends the loop.
bool HasClass(const WString &classes, const WString &wanted) {
  size_t start = 0;
  while (start <= classes.size()) {
    size_t end = classes.find(OLESTR(' '), start);
    if (end == WString::npos) end = classes.size();
    if (classes.compare(start, end - start, wanted) == 0) return true;
    start = end + 1;
  }
  return false;
}

bool Matches(const CompoundSelector &step, IDispatch *element) {
  if (!element) return false;
  if (!step.tag.empty() && Lower(MemberText(element, OLESTR("tagName")).value_or(WString())) != step.tag)
    return false;
  // An absent id gives nullopt, which never equals a wanted string. Case counts here, unlike for
  // the tag.
  if (!step.id.empty() && MemberText(element, OLESTR("id")) != step.id) return false;
  if (!step.classes.empty()) {
    const WString classes = MemberText(element, OLESTR("className")).value_or(WString());
    for (const auto &wanted : step.classes)
      if (!HasClass(classes, wanted)) return false;
  }
  for (const auto &test : step.attributes) {
    auto value = Member(element, test.name);
    if (!value) return false;
    if (test.value ? TextOf(*value) != *test.value : !ReadsTrue(*value)) return false;
  }
  return true;
}

// Whether the steps before `last` match ancestors of the element, innermost last.
bool AncestorsMatch(const std::vector<CompoundSelector> &selector, size_t last,
                    const std::vector<SelectorElement> &elements, int element) {
  // `last` is the number of steps still to be found. For "table tr td" it starts at 2, looks for
  // tr above the element, then for table above that tr, and at 0 everything has matched. If the
  // remaining steps fail above one matching ancestor, the loop climbs on to the next.
  if (last == 0) return true;
  // Parents come before children, which also rules out a cycle.
  for (int ancestor = elements[element].parent; ancestor >= 0 && ancestor < element;
       element = ancestor, ancestor = elements[ancestor].parent)
    if (Matches(selector[last - 1], elements[ancestor].object.Get()) &&
        AncestorsMatch(selector, last - 1, elements, ancestor))
      return true;
  return false;
}

}  // namespace

std::vector<CompoundSelector> ParseSelector(std::string_view text) { return Reader(text).Selector(); }

std::vector<size_t> MatchSelector(const std::vector<CompoundSelector> &selector,
                                  const std::vector<SelectorElement> &elements) {
  std::vector<size_t> found;
  // back() and size() - 1 below need at least one step, which ParseSelector guarantees but a
  // caller's own vector may not.
  if (selector.empty()) return found;
  for (size_t i = 0; i < elements.size(); ++i)
    if (Matches(selector.back(), elements[i].object.Get()) &&
        AncestorsMatch(selector, selector.size() - 1, elements, static_cast<int>(i)))
      found.push_back(i);
  return found;
}

}  // namespace qx::host::engine
