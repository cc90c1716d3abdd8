// The node builders a browser plug-in hands out: 0 its controls builder,
// 1 its page dialogs builder; a new one on every request, which the host
// keeps as long as it needs it.
#pragma once
#include "qxcom/object.h"
#include "qxcom/result.h"
#include "qxnodebuilder.h"

namespace qxOpenApps {

template <typename Builder>
HRESULT MakeNodeBuilder(IqxSysNodeBuilder **builder) {
  qx::com::ComPtr<Builder> made = qx::com::MakeObject<Builder>();
  if (!made) return E_OUTOFMEMORY;
  return made->QueryInterface(__uuidof(IqxSysNodeBuilder), reinterpret_cast<void **>(builder));
}

// Nothing is written for another index.
template <typename ControlsBuilder, typename PageDialogsBuilder>
HRESULT MakeNodeBuilderAt(LONG index, IqxSysNodeBuilder **builder) {
  QX_RETURN_E_POINTER_IF_NULL(builder);
  switch (index) {
    case 0:
      return MakeNodeBuilder<ControlsBuilder>(builder);
    case 1:
      return MakeNodeBuilder<PageDialogsBuilder>(builder);
    default:
      return E_INVALIDARG;
  }
}

// The plug-in as the host's factory of its two node builders: an interface
// entry of the plug-in's object, which answers GetKey itself.
template <typename ControlsBuilder, typename PageDialogsBuilder>
class NodeBuilderPair : public IqxSysNodeBuilderFactory {
 public:
  using Primary = IqxSysNodeBuilderFactory;
  static void *Find(NodeBuilderPair *self, REFIID iid) noexcept {
    return iid == __uuidof(IqxSysNodeBuilderFactory) ? static_cast<IqxSysNodeBuilderFactory *>(self)
                                                     : nullptr;
  }

  LONG STDMETHODCALLTYPE GetNodeBuilderCount() override { return 2; }
  HRESULT STDMETHODCALLTYPE GetNodeBuilder(LONG index, IqxSysNodeBuilder **builder) override {
    return MakeNodeBuilderAt<ControlsBuilder, PageDialogsBuilder>(index, builder);
  }
  LONG STDMETHODCALLTYPE ReservedQuery() override { return 0; }
  HRESULT STDMETHODCALLTYPE ReservedNotify(LONG, LONG) override { return S_OK; }
};

}  // namespace qxOpenApps
