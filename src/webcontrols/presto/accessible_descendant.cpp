#include "webcontrols/presto/accessible_descendant.h"

#include <vector>

#include "framework/errors/invoke_exception.h"
#include "qxcom/variant.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;

constexpr LONG kRoleScrollBar = ROLE_SYSTEM_SCROLLBAR;
constexpr LONG kScrollBarDepth = 3;

bool Intersect(const RECT &a, const RECT &b) {
  RECT common{};
  return IntersectRect(&common, &a, &b) != FALSE;
}

bool Contains(const RECT &rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

std::optional<LONG> AccessibleRole(IAccessible *object) {
  Variant role;
  if (FAILED(object->get_accRole(Variant::Int(CHILDID_SELF), role.Out()))) return std::nullopt;
  // A role given as text is none of the standard ones.
  return role.vt == VT_I4 ? role.lVal : kAnyRole;
}

// The children answering IAccessible, in order; nothing when they cannot be
// read.
std::optional<std::vector<ComPtr<IAccessible>>> AccessibleChildObjects(IAccessible *parent) {
  LONG count = 0;
  if (FAILED(parent->get_accChildCount(&count)) || count <= 0) return std::nullopt;
  std::vector<VARIANT> children(static_cast<size_t>(count));
  for (VARIANT &child : children) VariantInit(&child);
  LONG obtained = 0;
  const HRESULT hr = AccessibleChildren(parent, 0, count, children.data(), &obtained);
  std::vector<ComPtr<IAccessible>> objects;
  for (LONG i = 0; SUCCEEDED(hr) && i < obtained && i < count; ++i) {
    const VARIANT &child = children[static_cast<size_t>(i)];
    ComPtr<IAccessible> object;
    if (child.vt == VT_DISPATCH && child.pdispVal)
      (void)child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                           reinterpret_cast<void **>(object.ReleaseAndGetAddressOf()));
    objects.push_back(std::move(object));
  }
  for (VARIANT &child : children) VariantClear(&child);
  if (FAILED(hr)) return std::nullopt;
  return objects;
}

// One level of the search; every answer but "go on with the next child"
// ends it.
class DescendantSearch {
 public:
  DescendantSearch(LONG role, const RECT *rectangle, POINT point, LONG ordinal, bool visibleOnly)
      : role_(role), rectangle_(rectangle), point_(point), ordinal_(ordinal), visibleOnly_(visibleOnly) {}

  // ended is set when a failed read ends the whole search.
  ComPtr<IAccessible> In(IAccessible *parent, LONG depth, bool &ended) const {
    if (!parent || depth == 0) return nullptr;
    std::optional<std::vector<ComPtr<IAccessible>>> children = AccessibleChildObjects(parent);
    if (!children) return nullptr;
    LONG counter = -1;
    for (const ComPtr<IAccessible> &child : *children) {
      if (!child) continue;
      const std::optional<RECT> location = AccessibleLocation(child.Get());
      if (!location) return End(ended);
      if (visibleOnly_) {
        const std::optional<RECT> parentLocation = AccessibleLocation(parent);
        if (!parentLocation) return End(ended);
        if (!Intersect(*location, *parentLocation)) continue;
      }
      if (rectangle_) {
        if (!Intersect(*location, *rectangle_)) continue;
        if (!EqualRect(&*location, rectangle_)) {
          if (ComPtr<IAccessible> found = Below(child.Get(), depth, ended); found || ended) return found;
          continue;
        }
      } else if (point_.x != kNoPointFilter || point_.y != kNoPointFilter) {
        if (!Contains(*location, point_)) continue;
      }
      if (role_ != kAnyRole) {
        const std::optional<LONG> role = AccessibleRole(child.Get());
        if (!role) return End(ended);
        if (*role != role_) {
          if (ComPtr<IAccessible> found = Below(child.Get(), depth, ended); found || ended) return found;
          continue;
        }
      }
      if (ordinal_ == kFirstMatch || ++counter == ordinal_) return child;
      if (ComPtr<IAccessible> found = Below(child.Get(), depth, ended); found || ended) return found;
    }
    return nullptr;
  }

 private:
  static ComPtr<IAccessible> End(bool &ended) {
    ended = true;
    return nullptr;
  }

  ComPtr<IAccessible> Below(IAccessible *child, LONG depth, bool &ended) const {
    // Below -1 the depth stays unlimited.
    return In(child, depth - 1, ended);
  }

  LONG role_;
  const RECT *rectangle_;
  POINT point_;
  LONG ordinal_;
  bool visibleOnly_;
};

}  // namespace

std::optional<RECT> AccessibleLocation(IAccessible *object) {
  LONG left = 0, top = 0, width = 0, height = 0;
  if (FAILED(object->accLocation(&left, &top, &width, &height, Variant::Int(CHILDID_SELF))))
    return std::nullopt;
  return RECT{left, top, left + width, top + height};
}

ComPtr<IAccessible> WindowAccessible(HWND window, int location) {
  ComPtr<IAccessible> object;
  HRESULT hr = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IAccessible),
                                          reinterpret_cast<void **>(object.ReleaseAndGetAddressOf()));
  if (SUCCEEDED(hr) && !object) hr = E_POINTER;
  if (FAILED(hr)) throw CqxBadHRInvokeException(hr, location);
  return object;
}

ComPtr<IAccessible> FindAccessibleDescendant(IAccessible *parent, LONG role, const RECT *rectangle,
                                             POINT point, LONG ordinal, LONG depth, bool visibleOnly) {
  bool ended = false;
  return DescendantSearch(role, rectangle, point, ordinal, visibleOnly).In(parent, depth, ended);
}

void CutScrollBar(IAccessible *list, RECT &item) {
  ComPtr<IAccessible> bar =
      FindAccessibleDescendant(list, kRoleScrollBar, nullptr, kAnyPoint, kFirstMatch, kScrollBarDepth, true);
  if (!bar) return;
  const std::optional<RECT> location = AccessibleLocation(bar.Get());
  if (!location) return;
  if (location->left > item.left) {
    item.right = location->left;
  } else {
    item.left = location->right;
  }
}

}  // namespace qxOpenAppHook
