// CSS-like selectors for a page's elements: compound selectors of a tag
// name, "#id", ".class", "[name]" and "[name=value]" (the value bare or
// quoted), separated by white space for "somewhere inside". Elements are
// read through their DOM members by name ("tagName", "id", "className", and
// the member an attribute test names), so any engine's elements will do.
// An attribute test "[name]" holds when the member reads true: a true
// Boolean, a non-zero number or a non-empty text.
#pragma once
#include <oaidl.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "qxcom/com_ptr.h"
#include "qxcom/wstring.h"

namespace qx::host::engine {

class SelectorError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct SelectorElement {
  qx::com::ComPtr<IDispatch> object;
  int parent = -1;  // index in the list, parents before children; -1 for none
};

struct AttributeTest {
  qx::com::WString name;
  std::optional<qx::com::WString> value;
};

struct CompoundSelector {
  qx::com::WString tag;  // lower case; empty for any
  qx::com::WString id;
  std::vector<qx::com::WString> classes;
  std::vector<AttributeTest> attributes;
};

// Throws SelectorError, which says where the text stops making sense.
std::vector<CompoundSelector> ParseSelector(std::string_view text);

// Indexes of the elements that match, in list order.
std::vector<size_t> MatchSelector(const std::vector<CompoundSelector> &selector,
                                  const std::vector<SelectorElement> &elements);

}  // namespace qx::host::engine
