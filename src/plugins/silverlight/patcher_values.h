// The values the application-side module needs to run the Silverlight
// package patcher, in the order the module receives them.
#pragma once
#include <vector>

#include "qxcom/wstring.h"

namespace qxOpenApps::silverlight {

struct PatcherValue {
  const OLECHAR *name;
  qx::com::WString text;
};

// "qxAgPatcher", "qxAgPatcherConfigFileXml", "qxAgPatcherConfigFileDir" and
// "qxXapPatcherMethod", from the tools folder.
std::vector<PatcherValue> PatcherToolValues(const qx::com::WString &toolsFolder);

// "qxAgUriRegExps": the package address patterns of
// <product folder>\extensions\qxAgHttpHelper.xml, each after a line feed.
PatcherValue UriPatternsValue(const qx::com::WString &productFolder);

}  // namespace qxOpenApps::silverlight
