// A plug-in's node builders as the host asks for them: an interface entry of
// the plug-in's object that hands out a new builder of the index-th class on
// each request, asked for IqxSysNodeBuilder. Any other index writes nothing.
#pragma once
#include "qxcom/object.h"
#include "qxcom/result.h"
#include "qxnodebuilder.h"

namespace qxOpenApps {

template <typename... Builders>
class NodeBuilderFactory : public IqxSysNodeBuilderFactory {
 public:
  using Primary = IqxSysNodeBuilderFactory;
  static void *Find(NodeBuilderFactory *self, REFIID iid) noexcept {
    return iid == __uuidof(IqxSysNodeBuilderFactory) ? static_cast<IqxSysNodeBuilderFactory *>(self)
                                                     : nullptr;
  }

  LONG STDMETHODCALLTYPE GetNodeBuilderCount() override { return sizeof...(Builders); }
  HRESULT STDMETHODCALLTYPE GetNodeBuilder(LONG index, IqxSysNodeBuilder **builder) override {
    QX_RETURN_E_POINTER_IF_NULL(builder);
    HRESULT hr = E_INVALIDARG;
    LONG at = 0;
    ((hr = at++ == index ? Make<Builders>(builder) : hr), ...);
    return hr;
  }
  LONG STDMETHODCALLTYPE ReservedQuery() override { return 0; }
  HRESULT STDMETHODCALLTYPE ReservedNotify(LONG, LONG) override { return S_OK; }

 private:
  // The host keeps the builder as long as it needs it; the plug-in keeps none.
  template <typename Builder>
  static HRESULT Make(IqxSysNodeBuilder **builder) {
    qx::com::ComPtr<Builder> made = qx::com::MakeObject<Builder>();
    if (!made) return E_OUTOFMEMORY;
    return made->QueryInterface(__uuidof(IqxSysNodeBuilder), reinterpret_cast<void **>(builder));
  }
};

}  // namespace qxOpenApps
