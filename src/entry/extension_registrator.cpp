/*
 * Keeps the registrator's own description and a list of plug-in descriptions, and answers the
 * host's questions about them by index. The setters and AddPlugin fill it first; the getters then
 * only read. Questions about one plug-in go through ReadPlugin, which checks the out-pointer and
 * the index before a small lambda picks the field, while CountOf and ItemOf serve the lists at
 * both levels. Strings are handed out through CopyTo, and plug-in objects come from the stored
 * factory on request.
 */
#include "entry/extension_registrator.h"

#include "entry/registrator_lists.h"
#include "qxcom/result.h"

namespace qxOpenApps {
namespace {

// The sign is tested before the cast to an unsigned type. An empty list has no valid index, not
// even 0.
bool InRange(LONG index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

// Writes list[index]; E_INVALIDARG, writing nothing, when out of range.
HRESULT ItemOf(const std::vector<GUID> &list, LONG index, GUID *out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  if (!InRange(index, list.size())) return E_INVALIDARG;
  *out = list[index];
  return S_OK;
}

HRESULT CountOf(size_t size, LONG *out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  *out = static_cast<LONG>(size);
  return S_OK;
}

}  // namespace

// Both lists start out filled. List B can be replaced through SetIdListB; list A has no setter and
// stays as it is here.
CrzExtensionRegistrator::CrzExtensionRegistrator()
    : idListA_(RegistratorIdListA()), idListB_(RegistratorIdListB()) {}

// A string that could not be allocated shows as a null Get(). By then the key and both strings
// have already been replaced, so after a failure the registrator should be dropped, as
// CreatePluginRegistrator does.
HRESULT CrzExtensionRegistrator::SetRegistratorInfo(REFGUID key, LPCOLESTR name, LPCOLESTR notice) {
  key_ = key;
  name_ = qx::com::Bstr(name);
  notice_ = qx::com::Bstr(notice);
  return (name_.Get() && notice_.Get()) ? S_OK : E_OUTOFMEMORY;
}

void CrzExtensionRegistrator::SetIdListB(const std::vector<GUID> &list) { idListB_ = list; }

// The plug-in's index is its position in the order of these calls. List B comes before list A, and
// both have the same type, so swapped arguments would still compile. The factory is stored
// unchecked and called later by CreatePlugin, so it must not be null. Keys are not compared:
// adding one twice gives two entries.
HRESULT CrzExtensionRegistrator::AddPlugin(PluginFactory factory, REFGUID key, LPCOLESTR name,
                                           LPCOLESTR description, RzVersion version, BOOL flag,
                                           const std::vector<GUID> &listB, const std::vector<GUID> &listA) {
  PluginDescription plugin{factory, key,  qx::com::Bstr(name), qx::com::Bstr(description), version, flag,
                           listB,   listA};
  // Checked before the entry is stored, so a failed call leaves the existing plug-ins and their
  // indexes unchanged.
  if (!plugin.name.Get() || !plugin.description.Get()) return E_OUTOFMEMORY;
  plugins_.push_back(std::move(plugin));
  return S_OK;
}

// The pointer is checked before the index, so a call with both wrong answers E_POINTER. The reader
// runs only after both checks and may use its arguments directly; its result is returned
// unchanged.
template <typename Out, typename Read>
HRESULT CrzExtensionRegistrator::ReadPlugin(LONG plugin, Out *out, Read read) const {
  QX_RETURN_E_POINTER_IF_NULL(out);
  if (!InRange(plugin, plugins_.size())) return E_INVALIDARG;
  return read(plugins_[plugin], out);
}

// With no result to report an error through, a null pointer is simply ignored.
void STDMETHODCALLTYPE CrzExtensionRegistrator::GetKey(GUID *key) {
  if (key) *key = key_;
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetName(BSTR *name) { return name_.CopyTo(name); }

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetNotice(BSTR *notice) { return notice_.CopyTo(notice); }

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetIdListACount(LONG *count) {
  return CountOf(idListA_.size(), count);
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetIdListAItem(LONG index, GUID *id) {
  return ItemOf(idListA_, index, id);
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetIdListBCount(LONG *count) {
  return CountOf(idListB_.size(), count);
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetIdListBItem(LONG index, GUID *id) {
  return ItemOf(idListB_, index, id);
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetPluginCount(LONG *count) {
  return CountOf(plugins_.size(), count);
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetPluginKey(LONG plugin, GUID *key) {
  return ReadPlugin(plugin, key, [](const PluginDescription &d, GUID *out) {
    *out = d.key;
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetPluginName(LONG plugin, BSTR *name) {
  return ReadPlugin(plugin, name, [](const PluginDescription &d, BSTR *out) { return d.name.CopyTo(out); });
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetPluginDescription(LONG plugin, BSTR *text) {
  return ReadPlugin(plugin, text,
                    [](const PluginDescription &d, BSTR *out) { return d.description.CopyTo(out); });
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetPluginVersion(LONG plugin, RzVersion *version) {
  return ReadPlugin(plugin, version, [](const PluginDescription &d, RzVersion *out) {
    *out = d.version;
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetPluginFlag(LONG plugin, VARIANT_BOOL *flag) {
  // BOOL's TRUE is 1 but VARIANT_TRUE is -1, so the flag is translated rather than copied.
  return ReadPlugin(plugin, flag, [](const PluginDescription &d, VARIANT_BOOL *out) {
    *out = d.flag ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetPluginListACount(LONG plugin, LONG *count) {
  return ReadPlugin(plugin, count,
                    [](const PluginDescription &d, LONG *out) { return CountOf(d.listA.size(), out); });
}

// Two indexes are checked in turn: the plug-in's by ReadPlugin, then the entry's by ItemOf. Either
// one out of range gives E_INVALIDARG; for a list of one entry, index 0 answers and index 1 fails.
HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetPluginListAItem(LONG plugin, LONG index, GUID *id) {
  return ReadPlugin(plugin, id,
                    [index](const PluginDescription &d, GUID *out) { return ItemOf(d.listA, index, out); });
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetPluginListBCount(LONG plugin, LONG *count) {
  return ReadPlugin(plugin, count,
                    [](const PluginDescription &d, LONG *out) { return CountOf(d.listB.size(), out); });
}

HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::GetPluginListBItem(LONG plugin, LONG index, GUID *id) {
  return ReadPlugin(plugin, id,
                    [index](const PluginDescription &d, GUID *out) { return ItemOf(d.listB, index, out); });
}

// Each call runs the factory again and nothing is kept here. The factory's own failure code
// reaches the host as it is, whereas E_INVALIDARG for a bad index leaves the out-pointer
// untouched.
HRESULT STDMETHODCALLTYPE CrzExtensionRegistrator::CreatePlugin(LONG plugin, IrzBasePlugin **created) {
  return ReadPlugin(plugin, created,
                    [](const PluginDescription &d, IrzBasePlugin **out) { return d.factory(out); });
}

}  // namespace qxOpenApps
