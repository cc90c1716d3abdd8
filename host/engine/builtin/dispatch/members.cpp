/*
 * Holds the one table that says which member names exist, how each may be used and which types it
 * takes. DomObject goes through it twice for a late-bound call: by name to give out an id, then by
 * id to check and convert the arguments. The table knows nothing of object kinds, so a member
 * found here can still be refused by the object's own Answers. Both look-ups return pointers into
 * this constant table, which stay valid for the life of the program and are not to be freed.
 */
#include "host/engine/builtin/dispatch/members.h"

#include <unordered_map>

namespace qx::host::engine::builtin {
namespace {

// The columns are name, id, access, type of a written value, argument count and argument types.
// The written type matters only for kReadWrite rows, so the others hold VT_EMPTY: "maxLength" has
// VT_I4, and a put of the text "12" therefore arrives as the number 12. Names and ids must stay
// unique, as both look-ups give the first row that fits. A new row also needs an object whose
// Answers accepts it and whose Get, Put or Call handles it.
constexpr MemberInfo kMembers[] = {
    {u"OleValue", Member::kOleValue, Access::kRead, VT_EMPTY, 0, {}},
    {u"tagName", Member::kTagName, Access::kRead, VT_EMPTY, 0, {}},
    {u"id", Member::kId, Access::kReadWrite, VT_BSTR, 0, {}},
    {u"name", Member::kName, Access::kReadWrite, VT_BSTR, 0, {}},
    {u"className", Member::kClassName, Access::kRead, VT_EMPTY, 0, {}},
    {u"type", Member::kType, Access::kRead, VT_EMPTY, 0, {}},
    {u"size", Member::kSize, Access::kRead, VT_EMPTY, 0, {}},
    {u"multiple", Member::kMultiple, Access::kRead, VT_EMPTY, 0, {}},
    {u"selectedIndex", Member::kSelectedIndex, Access::kReadWrite, VT_I4, 0, {}},
    {u"options", Member::kOptions, Access::kRead, VT_EMPTY, 0, {}},
    {u"length", Member::kLength, Access::kRead, VT_EMPTY, 0, {}},
    {u"item", Member::kItem, Access::kMethod, VT_EMPTY, 1, {VT_I4}},
    {u"text", Member::kText, Access::kRead, VT_EMPTY, 0, {}},
    {u"disabled", Member::kDisabled, Access::kReadWrite, VT_BOOL, 0, {}},
    {u"selected", Member::kSelected, Access::kReadWrite, VT_BOOL, 0, {}},
    {u"index", Member::kIndex, Access::kRead, VT_EMPTY, 0, {}},
    {u"value", Member::kValue, Access::kReadWrite, VT_BSTR, 0, {}},
    {u"checked", Member::kChecked, Access::kReadWrite, VT_BOOL, 0, {}},
    {u"readOnly", Member::kReadOnly, Access::kReadWrite, VT_BOOL, 0, {}},
    {u"maxLength", Member::kMaxLength, Access::kReadWrite, VT_I4, 0, {}},
    {u"focus", Member::kFocus, Access::kMethod, VT_EMPTY, 0, {}},
    {u"click", Member::kClick, Access::kMethod, VT_EMPTY, 0, {}},
    {u"scrollTop", Member::kScrollTop, Access::kReadWrite, VT_I4, 0, {}},
    {u"clientLeft", Member::kClientLeft, Access::kRead, VT_EMPTY, 0, {}},
    {u"clientTop", Member::kClientTop, Access::kRead, VT_EMPTY, 0, {}},
    {u"clientWidth", Member::kClientWidth, Access::kRead, VT_EMPTY, 0, {}},
    {u"clientHeight", Member::kClientHeight, Access::kRead, VT_EMPTY, 0, {}},
    {u"getBoundingClientRect", Member::kGetBoundingClientRect, Access::kMethod, VT_EMPTY, 0, {}},
    {u"ownerDocument", Member::kOwnerDocument, Access::kRead, VT_EMPTY, 0, {}},
    {u"parentElement", Member::kParentElement, Access::kRead, VT_EMPTY, 0, {}},
    {u"innerText", Member::kInnerText, Access::kRead, VT_EMPTY, 0, {}},
    {u"textContent", Member::kTextContent, Access::kRead, VT_EMPTY, 0, {}},
    {u"href", Member::kHref, Access::kRead, VT_EMPTY, 0, {}},
    {u"htmlFor", Member::kHtmlFor, Access::kRead, VT_EMPTY, 0, {}},
    {u"defaultView", Member::kDefaultView, Access::kRead, VT_EMPTY, 0, {}},
    {u"elementFromPoint", Member::kElementFromPoint, Access::kMethod, VT_EMPTY, 2, {VT_I4, VT_I4}},
    {u"getElementById", Member::kGetElementById, Access::kMethod, VT_EMPTY, 1, {VT_BSTR}},
    {u"body", Member::kBody, Access::kRead, VT_EMPTY, 0, {}},
    {u"documentElement", Member::kDocumentElement, Access::kRead, VT_EMPTY, 0, {}},
    {u"title", Member::kTitle, Access::kRead, VT_EMPTY, 0, {}},
    {u"document", Member::kDocument, Access::kRead, VT_EMPTY, 0, {}},
    {u"opera", Member::kOpera, Access::kRead, VT_EMPTY, 0, {}},
    {u"version", Member::kVersion, Access::kMethod, VT_EMPTY, 0, {}},
    {u"innerWidth", Member::kInnerWidth, Access::kRead, VT_EMPTY, 0, {}},
    {u"innerHeight", Member::kInnerHeight, Access::kRead, VT_EMPTY, 0, {}},
    {u"left", Member::kLeft, Access::kRead, VT_EMPTY, 0, {}},
    {u"top", Member::kTop, Access::kRead, VT_EMPTY, 0, {}},
    {u"right", Member::kRight, Access::kRead, VT_EMPTY, 0, {}},
    {u"bottom", Member::kBottom, Access::kRead, VT_EMPTY, 0, {}},
    {u"width", Member::kWidth, Access::kRead, VT_EMPTY, 0, {}},
    {u"height", Member::kHeight, Access::kRead, VT_EMPTY, 0, {}},
    {u"x", Member::kX, Access::kRead, VT_EMPTY, 0, {}},
    {u"y", Member::kY, Access::kRead, VT_EMPTY, 0, {}},
};

}  // namespace

// The name is looked up as given, with no folding of case here: "tagName" is found, and null comes
// back for a name that is not in the table.
const MemberInfo *MemberNamed(qx::com::WStringView name) {
  // Every element read asks by name: a look-up, not a walk through the table.
  static const std::unordered_map<qx::com::WStringView, const MemberInfo *> kByName = [] {
    // Built once, on first use, and C++ makes that initialisation thread-safe, which matters
    // because the objects are multi-threaded. The keys view string literals, so they don't dangle.
    std::unordered_map<qx::com::WStringView, const MemberInfo *> byName;
    for (const MemberInfo &member : kMembers) byName.emplace(member.name, &member);
    return byName;
  }();
  const auto found = kByName.find(name);
  return found == kByName.end() ? nullptr : found->second;
}

// The id comes from the caller and may be any number, so it is compared with the rows and not used
// as an index. DISPID_UNKNOWN or another stray id ends in null, which Invoke answers with
// DISP_E_MEMBERNOTFOUND.
const MemberInfo *MemberWithId(DISPID id) {
  for (const MemberInfo &member : kMembers)
    if (static_cast<DISPID>(member.id) == id) return &member;
  return nullptr;
}

}  // namespace qx::host::engine::builtin
