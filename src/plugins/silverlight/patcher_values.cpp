#include "plugins/silverlight/patcher_values.h"

#include "plugins/silverlight/xml_file.h"

namespace qxOpenApps::silverlight {

namespace {

// Without a tools folder there is no configuration: a bare file name would
// be looked for wherever the host happens to run.
qx::com::WString ConfigurationXml(const qx::com::WString &toolsFolder) {
  if (toolsFolder.empty()) return {};
  return XmlFile(toolsFolder + OLESTR("qxAgPatcher.xml")).Xml();
}

}  // namespace

std::vector<PatcherValue> PatcherToolValues(const qx::com::WString &toolsFolder) {
  std::vector<PatcherValue> values;
  values.push_back({OLESTR("qxAgPatcher"), toolsFolder + OLESTR("qxAgPatcher.exe")});
  values.push_back({OLESTR("qxAgPatcherConfigFileXml"), ConfigurationXml(toolsFolder)});
  values.push_back({OLESTR("qxAgPatcherConfigFileDir"), toolsFolder});
  values.push_back({OLESTR("qxXapPatcherMethod"), OLESTR("internal")});
  return values;
}

PatcherValue UriPatternsValue(const qx::com::WString &productFolder) {
  const XmlFile file(productFolder + OLESTR("\\extensions\\qxAgHttpHelper.xml"));
  qx::com::WString patterns;
  for (const qx::com::WString &pattern : file.AttributeTexts(OLESTR("//XapUris/XapUri"), OLESTR("Value")))
    patterns += OLESTR('\n') + pattern;
  return {OLESTR("qxAgUriRegExps"), std::move(patterns)};
}

}  // namespace qxOpenApps::silverlight
