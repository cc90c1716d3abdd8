/*
 * Finds the browser's major version by climbing from a node to the first process node and asking
 * that one for its file version. Having no process node, a failed call and a missing version
 * object each end in an exception, so callers need no special return value.
 */
#include "webcontrols/select/browser_version.h"

#include "framework/errors/throw_if_failed.h"
#include "host_windows.h"
#include "qxcom/com_ptr.h"
#include "webcontrols/select/select_failures.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

enum : int {
  kLocationFileVersion = 62,
  kLocationMajorVersion = 66,
};

// The climb starts with the node itself, so a process node passed in is its own answer.
ComPtr<IqxProcessNode> ProcessNodeAbove(IqxNode *node) {
  ComPtr<IqxNode> current(node);
  while (current) {
    if (ComPtr<IqxProcessNode> process = current.Query<IqxProcessNode>()) return process;
    ComPtr<IUnknown> parent;
    // A failed step up ends the climb just as a missing parent does; the caller reports both as no
    // process node.
    if (FAILED(current->GetParent(parent.ReleaseAndGetAddressOf()))) break;
    current = parent.Query<IqxNode>();
  }
  return nullptr;
}

}  // namespace

LONG BrowserMajorVersion(IqxNode *node) {
  ComPtr<IqxProcessNode> process = ProcessNodeAbove(node);
  if (!process) throw NoProcessNode();
  ComPtr<IqxFileVersion> version;
  HRESULT hr = process->GetFileVersion(version.ReleaseAndGetAddressOf());
  // Success without an object is turned into a failure, so that ThrowIfFailed() stops before
  // version is used.
  if (SUCCEEDED(hr) && !version) hr = E_POINTER;
  ThrowIfFailed(hr, kLocationFileVersion);
  LONG major = 0;
  ThrowIfFailed(version->GetMajorVersion(&major), kLocationMajorVersion);
  return major;
}

}  // namespace qxOpenAppHook
