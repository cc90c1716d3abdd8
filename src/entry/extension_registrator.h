// The registrator the host receives from GetPluginRegistrator: it describes
// the library's plug-ins and creates them.
#pragma once
#include <windows.h>

#include <vector>

#include "qxcom/bstr.h"
#include "qxcom/object.h"
#include "qxregistrator.h"

namespace qxOpenApps {

using PluginFactory = HRESULT (*)(IrzBasePlugin **out);

struct PluginDescription {
  PluginFactory factory = nullptr;
  GUID key{};
  qx::com::Bstr name;
  qx::com::Bstr description;
  RzVersion version{};
  BOOL flag = FALSE;
  std::vector<GUID> listB;
  std::vector<GUID> listA;
};

// Used from the thread that asked for it only, so its count is a plain one.
class CrzExtensionRegistrator
    : public qx::com::ComObject<qx::com::SingleThreaded,
                                qx::com::Chain<IrzExtensionRegistrator, IrzKeyItem>> {
 public:
  CrzExtensionRegistrator();

  // What the entry function fills in.
  [[nodiscard]] HRESULT SetRegistratorInfo(REFGUID key, LPCOLESTR name, LPCOLESTR notice);
  void SetIdListB(const std::vector<GUID> &list);
  [[nodiscard]] HRESULT AddPlugin(PluginFactory factory, REFGUID key, LPCOLESTR name, LPCOLESTR description,
                    RzVersion version, BOOL flag, const std::vector<GUID> &listB,
                    const std::vector<GUID> &listA);

  // IrzKeyItem
  void STDMETHODCALLTYPE GetKey(GUID *key) override;
  // IrzExtensionRegistrator
  HRESULT STDMETHODCALLTYPE GetName(BSTR *name) override;
  HRESULT STDMETHODCALLTYPE GetNotice(BSTR *notice) override;
  HRESULT STDMETHODCALLTYPE GetIdListACount(LONG *count) override;
  HRESULT STDMETHODCALLTYPE GetIdListAItem(LONG index, GUID *id) override;
  HRESULT STDMETHODCALLTYPE GetIdListBCount(LONG *count) override;
  HRESULT STDMETHODCALLTYPE GetIdListBItem(LONG index, GUID *id) override;
  HRESULT STDMETHODCALLTYPE GetPluginCount(LONG *count) override;
  HRESULT STDMETHODCALLTYPE GetPluginKey(LONG plugin, GUID *key) override;
  HRESULT STDMETHODCALLTYPE GetPluginName(LONG plugin, BSTR *name) override;
  HRESULT STDMETHODCALLTYPE GetPluginDescription(LONG plugin, BSTR *description) override;
  HRESULT STDMETHODCALLTYPE GetPluginVersion(LONG plugin, RzVersion *version) override;
  HRESULT STDMETHODCALLTYPE GetPluginFlag(LONG plugin, VARIANT_BOOL *flag) override;
  HRESULT STDMETHODCALLTYPE GetPluginListACount(LONG plugin, LONG *count) override;
  HRESULT STDMETHODCALLTYPE GetPluginListAItem(LONG plugin, LONG index, GUID *id) override;
  HRESULT STDMETHODCALLTYPE GetPluginListBCount(LONG plugin, LONG *count) override;
  HRESULT STDMETHODCALLTYPE GetPluginListBItem(LONG plugin, LONG index, GUID *id) override;
  HRESULT STDMETHODCALLTYPE CreatePlugin(LONG plugin, IrzBasePlugin **created) override;

 private:
  // Answers read(description, out) for a valid plug-in index; E_POINTER for a
  // null out-argument and E_INVALIDARG, writing nothing, for a bad index.
  template <typename Out, typename Read>
  [[nodiscard]] HRESULT ReadPlugin(LONG plugin, Out *out, Read read) const;

  std::vector<PluginDescription> plugins_;
  std::vector<GUID> idListA_;
  std::vector<GUID> idListB_;
  GUID key_{};
  qx::com::Bstr name_;
  qx::com::Bstr notice_;
};

}  // namespace qxOpenApps
