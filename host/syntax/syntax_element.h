// A syntax element: one step of a path and the step before it. Node
// properties hold one per node, and the library links them into the path
// of a tested object.
#pragma once
#include <vector>

#include "host/com/implementation_of.h"
#include "host/com/opaque_dispatch.h"
#include "host/callrecord/recorded_object.h"
#include "host/syntax/syntax_step.h"
#include "host_syntax_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class SyntaxElement : public qx::com::ComObject<qx::com::MultiThreaded, IqxSyntaxElementImpl<SyntaxElement>,
                                                IqxSyntaxObjectImpl<SyntaxElement>, OpaqueDispatch,
                                                ImplementationEntry<SyntaxElement>>,
                      public RecordedObject {
 public:
  static constexpr GUID kImplementationId = {
      0x738CDBD2, 0xD700, 0x49D3, {0x88, 0xC7, 0xCF, 0x35, 0x96, 0x43, 0xAC, 0x87}};

  SyntaxElement(std::shared_ptr<CallRecorder> recorder, SyntaxStep step);

  const SyntaxStep &Step() const noexcept { return step_; }
  // From the first step down to this one.
  std::vector<const SyntaxElement *> Path() const;

  // A parent that would make the path a loop is refused with E_INVALIDARG.
  HRESULT STDMETHODCALLTYPE SetParentStep(IqxSyntaxElement *parent) override;

 private:
  SyntaxStep step_;
  qx::com::ComPtr<SyntaxElement> parent_;
};

}  // namespace qx::host
