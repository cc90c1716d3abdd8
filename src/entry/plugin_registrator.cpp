// The registrator the host receives: its description and the plug-ins in the
// host's index order.
#include "entry/plugin_registrator.h"

#include "entry/registrator_lists.h"
#include "qxcom/result.h"

namespace qxOpenApps {
namespace {

constexpr GUID kRegistratorKey = {
    0x7E436CED, 0x29F6, 0x4BEC, {0xAC, 0x1B, 0xA2, 0x35, 0x17, 0x38, 0x30, 0x16}};
// The single list A entry, shared by all the plug-ins in the table.
constexpr GUID kPluginListAEntry = {
    0x716200DB, 0xCE5E, 0x4E45, {0xA4, 0x05, 0xB2, 0x2E, 0xA6, 0xBB, 0xDD, 0xA8}};
constexpr RzVersion kPluginVersion = {10, 10};

// The factory is named by a pointer to a member of PluginFactories, not by a function. That lets
// the table stay constant while the actual functions arrive with each CreatePluginRegistrator
// call.
struct PluginEntry {
  PluginFactory PluginFactories::*factory;
  GUID key;
  LPCOLESTR name;
  LPCOLESTR description;
};

// In registration order, which is also the host's index order.
const PluginEntry kPlugins[] = {
    {&PluginFactories::silverlight,
     {0x21B62B88, 0x0691, 0x4376, {0xAA, 0xFD, 0x79, 0xFF, 0x11, 0xDD, 0x56, 0xDF}},
     OLESTR("Silverlight Application Support"),
     OLESTR("This plug-in provides support for Silverlight applications.")},
    {&PluginFactories::chrome,
     {0x28DCA61D, 0xBA37, 0x4E2B, {0xAD, 0xB4, 0xA6, 0x43, 0x92, 0x5C, 0xAF, 0xAF}},
     OLESTR("Chrome Support"),
     OLESTR("Provides support for functional testing of web pages shown in the Google Chrome browser.")},
    {&PluginFactories::opera,
     {0xED3D2856, 0x04A9, 0x4415, {0xA2, 0xD9, 0x76, 0xCA, 0xA9, 0x81, 0x25, 0xBF}},
     OLESTR("Opera Support"),
     OLESTR("Provides support for functional testing of web pages shown in the Opera browser.")},
    {&PluginFactories::safari,
     {0xABB54B79, 0xCA0C, 0x4358, {0xA1, 0x67, 0x47, 0x36, 0x7F, 0xAE, 0x77, 0x55}},
     OLESTR("Safari Support"),
     OLESTR("Provides support for functional testing of web pages shown in the Safari browser.")},
};

}  // namespace

// Builds the registrator in a local smart pointer and adds the plug-ins by walking the table, so
// index 0 is Silverlight and index 3 is Safari. Reordering the table would change the indexes the
// host sees. Any failed step returns early, and the smart pointer then lets the unfinished object
// go.
HRESULT CreatePluginRegistrator(const PluginFactories &factories, IrzExtensionRegistrator **out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  *out = nullptr;
  qx::com::ComPtr<CrzExtensionRegistrator> registrator(qx::com::CreateObject<CrzExtensionRegistrator>());
  if (!registrator) return E_OUTOFMEMORY;
  QX_RETURN_IF_FAILED(registrator->SetRegistratorInfo(kRegistratorKey,
                                                      OLESTR("Web Open Applications Plug-In Registrator"),
                                                      OLESTR("Copyright (c) Zentrik. All rights reserved.")));
  registrator->SetIdListB(RegistratorIdListB());
  for (const PluginEntry &plugin : kPlugins) {
    // The member pointer picks this entry's function out of the supplied factories. Each plug-in
    // gets a set flag, an empty list B and a list A of one entry.
    QX_RETURN_IF_FAILED(registrator->AddPlugin(factories.*plugin.factory, plugin.key, plugin.name,
                                               plugin.description, kPluginVersion, TRUE, {},
                                               {kPluginListAEntry}));
  }
  // QueryInterface gives the caller a reference of its own, so the object outlives the local
  // pointer's release on return.
  return registrator->QueryInterface(__uuidof(IrzExtensionRegistrator), reinterpret_cast<void **>(out));
}

}  // namespace qxOpenApps
