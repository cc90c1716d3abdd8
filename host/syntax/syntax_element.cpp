/*
 * Links steps into a path, each step holding a reference to its parent; Path follows these links
 * up, and SetParentStep keeps them free of loops.
 */
#include "host/syntax/syntax_element.h"

#include <algorithm>

#include "qxcom/utf8.h"

namespace qx::host {
// Bases are initialised before members, so the name is read before the step is moved.
SyntaxElement::SyntaxElement(std::shared_ptr<CallRecorder> recorder, SyntaxStep step)
    : RecordedObject(std::move(recorder), "SyntaxElement", qx::com::ToUtf8(step.name)),
      step_(std::move(step)) {}

std::vector<const SyntaxElement *> SyntaxElement::Path() const {
  std::vector<const SyntaxElement *> path;
  for (const SyntaxElement *step = this; step; step = step->parent_.Get()) path.push_back(step);
  std::reverse(path.begin(), path.end());
  return path;
}

HRESULT SyntaxElement::SetParentStep(IqxSyntaxElement *parent) {
  Record(20, parent);
  auto element = ImplementationOf<SyntaxElement>(parent);
  if (parent && !element) return E_INVALIDARG;
  // Finding this step as the new parent or among its ancestors means a loop, in which Path would
  // never end.
  for (const SyntaxElement *step = element.Get(); step; step = step->parent_.Get())
    if (step == this) return E_INVALIDARG;
  parent_ = std::move(element);
  return S_OK;
}

}  // namespace qx::host
