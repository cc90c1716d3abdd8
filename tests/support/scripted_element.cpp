/*
 * Answers COM dispatch calls from a table of members that the test fills and may change between
 * calls. A name is looked up first, giving a DISPID that stands for the member's position in the
 * table, and Invoke turns that DISPID back into the position. Invoke records the call, then
 * settles failures, puts and reads in that order. Names added as aliases live in a second table,
 * reached through a separate interface whose DISPIDs are used with the element's own Invoke.
 */
#include "qxtest/scripted_element.h"

#include <algorithm>

namespace qxOpenAppHook::testing {
namespace {

constexpr IID kNameLookupInterface = {
    0x83770BBA, 0xA4BB, 0x4010, {0xA7, 0x03, 0xBC, 0x69, 0x21, 0xD6, 0x72, 0x33}};

// Names are compared exactly, case included, and the first of two equal entries wins. One unknown
// name fails the whole lookup, yet the others still get their ids: asking for a known "Text" and
// an unknown "Foo" fills in the id of "Text" and DISPID_UNKNOWN, and returns DISP_E_UNKNOWNNAME.
template <typename Names>
HRESULT LookUpIn(const Names &names, LPOLESTR *requested, UINT count, DISPID *dispIds) {
  HRESULT hr = S_OK;
  for (UINT i = 0; i < count; ++i) {
    auto found = std::find_if(names.begin(), names.end(),
                              [&](const auto &entry) { return entry.first == requested[i]; });
    dispIds[i] = found == names.end() ? DISPID_UNKNOWN : found->second;
    if (found == names.end()) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

}  // namespace

void *ElementDispatch::Find(ElementDispatch *self, REFIID iid) noexcept {
  return iid == __uuidof(IDispatch) ? static_cast<IDispatch *>(self) : nullptr;
}

HRESULT ElementDispatch::GetTypeInfoCount(UINT *count) {
  *count = 0;
  return S_OK;
}

HRESULT ElementDispatch::GetTypeInfo(UINT, LCID, ITypeInfo **typeInfo) {
  *typeInfo = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT ElementDispatch::GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID, DISPID *dispIds) {
  ++ownLookups;
  std::vector<std::pair<qx::com::WString, DISPID>> table;
  // The id is the position plus 100, so the third member is 102. Members may be appended or
  // renamed, but removing or reordering them would change ids already handed out.
  for (size_t i = 0; i < members.size(); ++i) {
    table.emplace_back(members[i].name, ScriptedElement::kFirstDispId + static_cast<DISPID>(i));
  }
  return LookUpIn(table, names, count, dispIds);
}

HRESULT ElementDispatch::Invoke(DISPID dispId, REFIID, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                                EXCEPINFO *exception, UINT *) {
  Call call{dispId, flags, {}, {}};
  for (UINT i = 0; i < params->cArgs; ++i) call.arguments.emplace_back(params->rgvarg[i]);
  for (UINT i = 0; i < params->cNamedArgs; ++i) call.named.push_back(params->rgdispidNamedArgs[i]);
  // Recorded before any check, so calls that fail or name no member are kept too.
  calls.push_back(std::move(call));
  if (FAILED(everyCallFailure)) return everyCallFailure;

  const size_t index = static_cast<size_t>(dispId - ScriptedElement::kFirstDispId);
  if (dispId < ScriptedElement::kFirstDispId || index >= members.size()) return DISP_E_MEMBERNOTFOUND;
  Member &member = members[index];
  // Checked ahead of the flags, so a put to a failing member fails as well and leaves its value
  // alone.
  if (FAILED(member.failure)) {
    if (exception) {
      *exception = EXCEPINFO{};
      // The caller owns both strings and must free them.
      exception->bstrSource = SysAllocString(OLESTR("Page"));
      exception->bstrDescription = SysAllocString(member.failureDescription.c_str());
      exception->scode = member.failure;
    }
    return DISP_E_EXCEPTION;
  }
  if (flags & DISPATCH_PROPERTYPUT) {
    // Arguments arrive last first, so the new value of a put is at index 0.
    member.value = qx::com::Variant(params->rgvarg[0]);
    return S_OK;
  }
  if (!result) return S_OK;
  // Detach passes the variant's reference on to the caller, who releases it.
  if (member.answersItself) {
    *result = qx::com::Variant::Dispatch(this).Detach();
    return S_OK;
  }
  return VariantCopy(result, &member.value);
}

// The interface is refused until AddLookupAlias has run.
void *ElementNameLookup::Find(ElementNameLookup *self, REFIID iid) noexcept {
  return self->answered && iid == kNameLookupInterface ? static_cast<IDispatch *>(self) : nullptr;
}

HRESULT ElementNameLookup::GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID, DISPID *dispIds) {
  return LookUpIn(aliases, names, count, dispIds);
}

DISPID ScriptedElement::Add(qx::com::WString name, qx::com::Variant value) {
  members.push_back({std::move(name), std::move(value), false, S_OK, {}});
  return kFirstDispId + static_cast<DISPID>(members.size() - 1);
}

DISPID ScriptedElement::AddItself(qx::com::WString name) {
  members.push_back({std::move(name), qx::com::Variant(), true, S_OK, {}});
  return kFirstDispId + static_cast<DISPID>(members.size() - 1);
}

DISPID ScriptedElement::AddFailing(qx::com::WString name, HRESULT failure, qx::com::WString description) {
  members.push_back({std::move(name), qx::com::Variant(), false, failure, std::move(description)});
  return kFirstDispId + static_cast<DISPID>(members.size() - 1);
}

void ScriptedElement::AddLookupAlias(qx::com::WString name, DISPID dispId) {
  answered = true;
  aliases.emplace_back(std::move(name), dispId);
}

void ScriptedElement::Set(DISPID dispId, qx::com::Variant value) {
  members.at(static_cast<size_t>(dispId - kFirstDispId)).value = std::move(value);
}

// The value stays stored, so ValueOf still reads it. An id without a member throws
// std::out_of_range.
void ScriptedElement::Fail(DISPID dispId, HRESULT failure, qx::com::WString description) {
  Member &member = members.at(static_cast<size_t>(dispId - kFirstDispId));
  member.failure = failure;
  member.failureDescription = std::move(description);
}

const qx::com::Variant &ScriptedElement::ValueOf(DISPID dispId) const {
  return members.at(static_cast<size_t>(dispId - kFirstDispId)).value;
}

}  // namespace qxOpenAppHook::testing
