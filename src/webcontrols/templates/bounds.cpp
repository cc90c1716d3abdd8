/*
 * Builds a dispatch object around a copy of a rectangle and hands it to the caller as an IDispatch
 * pointer.
 */
#include "webcontrols/templates/bounds.h"

#include "framework/errors/throw_if_failed.h"

namespace qxOpenAppHook {
namespace {
enum : int { kLocationBoundsCreation = 4201 };
}  // namespace

CqxBounds::CqxBounds() noexcept : root_(static_cast<IqxBounds *>(this)) {
  entry_.iid = &__uuidof(IqxBounds);
  // Without type information it still answers by slot.
  if ((entry_.holder = AcquireTypeInfoHolderFor(__uuidof(IqxBounds)))) root_.AddEntry(entry_);
}

void CreateBounds(const RECT &rect, IDispatch **bounds) {
  qx::com::ComPtr<CqxBounds> made = qx::com::MakeObject<CqxBounds>();
  // Thrown before *bounds is written, so a failed creation leaves the caller's pointer as it was.
  if (!made) throw CqxBadHRInvokeException(E_OUTOFMEMORY, kLocationBoundsCreation);
  made->SetRect(rect);
  *bounds = static_cast<IqxBounds *>(made.Detach());
}

}  // namespace qxOpenAppHook
