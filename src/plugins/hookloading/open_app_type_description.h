// The open-application type a plug-in describes for itself: the plug-in is
// the provider of one description, and that description. An interface entry
// of the plug-in's object (it answers both interfaces); Identity gives the
// type's constants:
//   static constexpr GUID kType;                         the type
//   static constexpr const OLECHAR *kNativeObjectProperty;
//   static constexpr LONG kFlags, kInitialSetting;
//   using Icon = CallersTypeIcon<...> or KeptTypeIcon<...>;  its type icon
#pragma once
#include "plugins/hookloading/type_description.h"
#include "qxcom/result.h"
#include "qxopenapptype.h"

namespace qxOpenApps {

template <typename Identity>
class OpenAppTypeDescription : public IqxOpenApplicationTypeDescriptionProvider,
                               public IqxOpenApplicationTypeDescription {
 public:
  using Primary = IqxOpenApplicationTypeDescriptionProvider;
  static void *Find(OpenAppTypeDescription *self, REFIID iid) noexcept {
    if (iid == __uuidof(IqxOpenApplicationTypeDescriptionProvider))
      return static_cast<IqxOpenApplicationTypeDescriptionProvider *>(self);
    if (iid == __uuidof(IqxOpenApplicationTypeDescription))
      return static_cast<IqxOpenApplicationTypeDescription *>(self);
    return nullptr;
  }

  // IqxOpenApplicationTypeDescriptionProvider
  LONG STDMETHODCALLTYPE GetTypeDescriptionCount() override { return 1; }
  VARIANT_BOOL STDMETHODCALLTYPE
  GetTypeDescription(LONG, IqxOpenApplicationTypeDescription **description) override {
    if (!description) return VARIANT_FALSE;
    *description = this;
    (*description)->AddRef();
    return VARIANT_TRUE;
  }

  // IqxOpenApplicationTypeDescription
  HRESULT STDMETHODCALLTYPE GetTypeId(GUID *type) override {
    QX_RETURN_E_POINTER_IF_NULL(type);
    *type = Identity::kType;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetNativeObjectPropertyName(BSTR *name) override {
    return NativeObjectPropertyName(Identity::kNativeObjectProperty, name);
  }
  HRESULT STDMETHODCALLTYPE GetTypeFlags(LONG *flags) override {
    QX_RETURN_E_POINTER_IF_NULL(flags);
    *flags = Identity::kFlags;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeSetting(LONG *setting) override {
    QX_RETURN_E_POINTER_IF_NULL(setting);
    *setting = setting_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetTypeSetting(LONG setting) override {
    setting_ = setting;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeIcon(HBITMAP *icon) override { return icon_.Get(icon); }

 private:
  LONG setting_ = Identity::kInitialSetting;
  typename Identity::Icon icon_;
};

}  // namespace qxOpenApps
