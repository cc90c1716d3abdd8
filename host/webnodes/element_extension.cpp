#include "host/webnodes/element_extension.h"

namespace qx::host::webnodes {
namespace {

// The members' DISPIDs are their places in the Presto table; the WebKit
// table is its start.
enum : DISPID { kCheckPointAccessible = 1, kMakeVisible, kScreenLeft, kScreenTop, kWidth, kHeight };

constexpr MemberEntry kMembers[] = {
    {OLESTR("CheckPointAccessible"), MemberKind::kMethod, 2},
    {OLESTR("MakeVisible"), MemberKind::kMethod, 2},
    {OLESTR("ScreenLeft"), MemberKind::kRead},
    {OLESTR("ScreenTop"), MemberKind::kRead},
    {OLESTR("Width"), MemberKind::kRead},
    {OLESTR("Height"), MemberKind::kRead},
};
constexpr size_t kWebKitMemberCount = 2;

std::span<const MemberEntry> MembersOf(engine::Flavour flavour) {
  return flavour == engine::Flavour::kPrestoOpera ? std::span(kMembers)
                                                  : std::span(kMembers).first(kWebKitMemberCount);
}

}  // namespace

ElementExtension::ElementExtension(std::shared_ptr<CallRecorder> recorder, std::string nodeName,
                                   engine::Flavour flavour, std::shared_ptr<PageLink> page,
                                   engine::ElementId element)
    : LateBoundObject(std::move(recorder), "ElementExtension", std::move(nodeName), MembersOf(flavour)),
      flavour_(flavour),
      page_(std::move(page)),
      element_(element) {}

HRESULT ElementExtension::Get(DISPID member, qx::com::Variant &value) {
  if (!page_->Live()) return RPC_E_DISCONNECTED;
  const auto rect = page_->ScreenRect(element_);
  if (!rect) return DISP_E_EXCEPTION;
  switch (member) {
    case kScreenLeft:
      value = qx::com::Variant::Int(rect->left);
      return S_OK;
    case kScreenTop:
      value = qx::com::Variant::Int(rect->top);
      return S_OK;
    case kWidth:
      value = qx::com::Variant::Int(rect->Width());
      return S_OK;
    case kHeight:
      value = qx::com::Variant::Int(rect->Height());
      return S_OK;
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
}

HRESULT ElementExtension::Call(DISPID member, const std::vector<LONG> &arguments, qx::com::Variant &value) {
  if (!page_->Live()) return RPC_E_DISCONNECTED;
  // Presto's click agents ask about the point of the window they click, and
  // its OperaObject takes it as given.
  const engine::Point point{arguments[0], arguments[1]};
  const bool shown = member == kCheckPointAccessible && flavour_ == engine::Flavour::kPrestoOpera
                         ? page_->ShowsAtViewPoint(element_, point)
                         : page_->ShowsAt(element_, point);
  if (member == kCheckPointAccessible) {
    value = qx::com::Variant::Bool(shown);
    return S_OK;
  }
  // The built-in pages fit their views and do not scroll: a point that is
  // not shown cannot be brought into view, and the call says so.
  return shown ? S_OK : DISP_E_EXCEPTION;
}

}  // namespace qx::host::webnodes
