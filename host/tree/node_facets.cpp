// The optional interfaces of a node: the control side, named extensions,
// input preparation, window, the top-level lookup by window and a process's
// file version.
#include <algorithm>

#include "host/com/error_info.h"
#include "host/text/bstr_text.h"
#include "host/tree/node.h"
#include "host/tree/node_extension.h"
#include "qxcom/result.h"

namespace qx::host {
namespace {

// Extension names are GUID texts, whose digits may come in either case.
bool SameName(qx::com::WStringView a, qx::com::WStringView b) {
  auto lower = [](WCHAR c) {
    return c >= OLESTR('A') && c <= OLESTR('Z') ? static_cast<WCHAR>(c - OLESTR('A') + OLESTR('a')) : c;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](WCHAR x, WCHAR y) { return lower(x) == lower(y); });
}

}  // namespace

void Node::AddNamedExtension(qx::com::WStringView name, qx::com::ComPtr<IDispatch> object) {
  namedExtensions_.emplace_back(qx::com::WString(name), std::move(object));
}

void Node::SetEnabled(std::optional<bool> enabled) { enabled_ = enabled; }
void Node::SetInputTarget(bool target) { inputTarget_ = target; }
void Node::FailInputPreparation(std::optional<qx::com::WString> description) {
  inputFailure_ = std::move(description);
}
void Node::SetWindow(std::optional<HWND> window) { window_ = window; }

HRESULT Node::GetScreenLeft(LONG *left) {
  Record(10);
  QX_RETURN_E_POINTER_IF_NULL(left);
  *left = ScreenRect().left;
  return S_OK;
}

HRESULT Node::GetScreenTop(LONG *top) {
  Record(11);
  QX_RETURN_E_POINTER_IF_NULL(top);
  *top = ScreenRect().top;
  return S_OK;
}

HRESULT Node::GetWidth(LONG *width) {
  Record(12);
  QX_RETURN_E_POINTER_IF_NULL(width);
  const RECT rect = ScreenRect();
  *width = rect.right - rect.left;
  return S_OK;
}

HRESULT Node::GetHeight(LONG *height) {
  Record(13);
  QX_RETURN_E_POINTER_IF_NULL(height);
  const RECT rect = ScreenRect();
  *height = rect.bottom - rect.top;
  return S_OK;
}

HRESULT Node::CaptureElement(IqxPicture **picture) {
  Record(15);
  QX_RETURN_E_POINTER_IF_NULL(picture);
  *picture = nullptr;
  return captureSource_ ? captureSource_(0, 0, -1, -1, picture) : E_FAIL;
}

HRESULT Node::Capture(LONG x, LONG y, LONG width, LONG height, LONG flags, IqxPicture **picture) {
  Record(16, x, y, width, height, flags);
  QX_RETURN_E_POINTER_IF_NULL(picture);
  *picture = nullptr;
  // A node of no element on a screen has nothing to show.
  if (!captureSource_) return E_FAIL;
  return captureSource_(x, y, width, height, picture);
}

HRESULT Node::GetEnabled(VARIANT_BOOL *enabled) {
  Record(14);
  QX_RETURN_E_POINTER_IF_NULL(enabled);
  if (enabledSource_)
    if (const std::optional<bool> now = enabledSource_()) enabled_ = now;
  *enabled = enabled_.value_or(true) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT Node::FindExtension(BSTR name, IqxNodeExtension **extension, VARIANT_BOOL *found) {
  Record(11, name);
  QX_RETURN_E_POINTER_IF_NULL(extension);
  QX_RETURN_E_POINTER_IF_NULL(found);
  *extension = nullptr;
  *found = VARIANT_FALSE;
  const qx::com::WString wanted = TextOf(name);
  for (const auto &[extensionName, object] : namedExtensions_) {
    if (!SameName(extensionName, wanted)) continue;
    auto wrapper = qx::com::MakeObject<NodeExtension>(Recorder(), Name(), object);
    if (!wrapper) return E_OUTOFMEMORY;
    *extension = wrapper.Detach();
    *found = VARIANT_TRUE;
    return S_OK;
  }
  return S_OK;
}

HRESULT Node::PrepareInput() {
  Record(8);
  ++inputPreparations_;
  return inputFailure_ ? FailWithErrorInfo(*inputFailure_) : S_OK;
}

HRESULT Node::GetWindow(HWND *window) {
  Record(3);
  QX_RETURN_E_POINTER_IF_NULL(window);
  *window = window_.value_or(nullptr);
  return S_OK;
}

HRESULT Node::GetHostWindow(HWND *window) {
  RecordAs("NodeHostWindow", 19);
  QX_RETURN_E_POINTER_IF_NULL(window);
  *window = window_.value_or(nullptr);
  return S_OK;
}

HRESULT Node::GetFileVersion(IqxFileVersion **version) {
  RecordAs("ProcessNode", 19);
  QX_RETURN_E_POINTER_IF_NULL(version);
  return fileVersion_.CopyTo(version);
}

HRESULT Node::FindNodeByWindow(HWND window, IUnknown **node) {
  Record(7, window);
  QX_RETURN_E_POINTER_IF_NULL(node);
  Node *found = FindByWindow(window);
  *node = found ? static_cast<IqxNode *>(found) : nullptr;
  if (!*node) return S_FALSE;
  (*node)->AddRef();
  return S_OK;
}

}  // namespace qx::host
