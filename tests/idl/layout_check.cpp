/*
 * Measures two accounts of an interface, the type library's and the generated C++ header's,
 * against the host's layout, and puts each disagreement into words. LayoutMismatches compares the
 * interface as a whole first, then looks up each expected member by name and invoke kind to
 * compare its slot, DISPID and parameter count. An empty result means agreement. The text helpers
 * convert between COM's wide strings and the narrow ones of the messages.
 */
#include "layout_check.h"

#include <string_view>

using qx::com::WString;

// A character outside ASCII becomes '?', so different names can narrow to the same text; type and
// member names are therefore compared wide.
std::string Narrow(const WString &text) {
  std::string result;
  for (OLECHAR c : text) result.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return result;
}

WString Widen(const char *text) {
  WString result;
  for (; *text; ++text) result.push_back(static_cast<OLECHAR>(*text));
  return result;
}

// Braces, 32 digits, 4 hyphens and the terminator take 39 characters, so 40 is enough;
// StringFromGUID2 answers 0 for a buffer that is too small.
std::string GuidText(REFGUID guid) {
  OLECHAR text[40] = {};
  return StringFromGUID2(guid, text, 40) ? Narrow(text) : std::string("(bad GUID)");
}

namespace {

const char *InvokeKindName(INVOKEKIND kind) {
  switch (kind) {
    case INVOKE_FUNC:
      return "method";
    case INVOKE_PROPERTYGET:
      return "property get";
    case INVOKE_PROPERTYPUT:
      return "property put";
    default:
      return "property put by reference";
  }
}

void CheckKind(const TypeLibInterface &actual, const InterfaceLayout &expected,
               std::vector<std::string> *out) {
  const bool dual = (actual.flags & TYPEFLAG_FDUAL) != 0;
  // The dispatch half of a dual interface answers without the flag; the
  // interface half carries it.
  const bool automation = (actual.vtableFlags & TYPEFLAG_FOLEAUTOMATION) != 0;
  // A dual interface looked up by its GUID comes back as its dispatch half, hence TKIND_DISPATCH
  // for kDual and TKIND_INTERFACE for the other two kinds.
  const TYPEKIND kind = expected.kind == InterfaceKind::kDual ? TKIND_DISPATCH : TKIND_INTERFACE;
  const bool wantDual = expected.kind == InterfaceKind::kDual;
  const bool wantAutomation = expected.kind != InterfaceKind::kVtable;
  if (actual.kind != kind) out->push_back("type kind " + std::to_string(actual.kind));
  if (dual != wantDual) out->push_back(wantDual ? "not dual" : "dual");
  if (automation != wantAutomation) out->push_back(wantAutomation ? "not oleautomation" : "oleautomation");
}

const TypeLibMember *FindMember(const TypeLibInterface &actual, const MemberLayout &expected) {
  for (const TypeLibMember &member : actual.members) {
    // A property's getter and setter share a name, so the invoke kind tells them apart. The slot
    // is no part of the match: a moved member is reported with its wrong slot, not as missing.
    if (member.name == Widen(expected.name) && member.invokeKind == expected.invokeKind) return &member;
  }
  return nullptr;
}

void CheckMember(const TypeLibInterface &actual, const std::string &prefix, const MemberLayout &expected,
                 std::vector<std::string> *out) {
  const std::string where = prefix + expected.name + " (" + InvokeKindName(expected.invokeKind) + "): ";
  auto differs = [&](const char *what, long inLibrary, long wanted, const char *source) {
    if (inLibrary != wanted) {
      out->push_back(where + what + " " + std::to_string(inLibrary) + " in the " + source + ", " +
                     std::to_string(wanted) + " in the host layout");
    }
  };
  if (!expected.cpp.isVirtual) out->push_back(where + "not a virtual member in the C++ header");
  differs("slot", expected.cpp.slot, expected.slot, "C++ header");
  const TypeLibMember *member = FindMember(actual, expected);
  // The remaining checks read the library's member, so a missing one ends here, after the header's
  // slot has been compared.
  if (!member) {
    out->push_back(where + "missing from the type library");
    return;
  }
  differs("slot", member->slot, expected.slot, "type library");
  differs("DISPID", member->dispid, expected.dispid, "type library");
  if (member->paramCount != expected.cpp.paramCount) {
    out->push_back(where + std::to_string(member->paramCount) + " parameters in the type library, " +
                   std::to_string(expected.cpp.paramCount) + " in the C++ header");
  }
}

}  // namespace

std::vector<std::string> LayoutMismatches(const TypeLibInterface &actual, const InterfaceLayout &expected) {
  std::vector<std::string> found;
  const std::string iid = Narrow(expected.iid);
  if (GuidText(actual.guid) != iid) found.push_back("GUID " + GuidText(actual.guid) + " in the type library");
  if (GuidText(expected.cppIid) != iid)
    found.push_back("GUID " + GuidText(expected.cppIid) + " in the C++ header");
  CheckKind(actual, expected, &found);
  if (actual.base != Widen(expected.base)) found.push_back("base " + Narrow(actual.base));
  // The member loop below walks the expected members only, so an extra one in the library shows up
  // just in this count.
  if (actual.members.size() != expected.members.size()) {
    found.push_back(std::to_string(actual.members.size()) + " members in the type library, " +
                    std::to_string(expected.members.size()) + " in the host layout");
  }
  std::vector<std::string> out;
  for (const std::string &line : found) out.push_back(std::string(expected.name) + ": " + line);
  for (const MemberLayout &member : expected.members) {
    CheckMember(actual, std::string(expected.name) + "::", member, &out);
  }
  return out;
}
