// The page objects a script reaches: elements (one object per element while
// it is held, so two reads of one element answer the same object), the
// document and its window, a select's options, and rectangles.
#pragma once
#include <oaidl.h>

#include <memory>

#include "host/engine/builtin/page_model.h"
#include "qxcom/com_ptr.h"

namespace qx::host::engine::builtin {

// An empty reference for kNoElement.
qx::com::ComPtr<IDispatch> ElementObjectFor(const std::shared_ptr<PageModel> &page, ElementId element);
qx::com::ComPtr<IDispatch> DocumentObjectFor(const std::shared_ptr<PageModel> &page);
qx::com::ComPtr<IDispatch> WindowObjectFor(const std::shared_ptr<PageModel> &page);
qx::com::ComPtr<IDispatch> OptionsObjectFor(const std::shared_ptr<PageModel> &page, ElementId select);
qx::com::ComPtr<IDispatch> RectObjectFor(const std::shared_ptr<PageModel> &page, const Rect &rect);

}  // namespace qx::host::engine::builtin
