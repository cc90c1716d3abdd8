#include "plugins/opera/opera_hook_choice.h"

#include "plugins/hookloading/text_compare.h"
#include "plugins/opera/opera_identity.h"
#include "plugins/opera/program_version.h"

namespace qxOpenApps {
namespace {

using qx::com::WString;

// The first major version built on Chromium.
constexpr WORD kFirstChromiumVersion = 15;

struct ModuleRule {
  const OLECHAR *fileName;
  const OLECHAR *hookFile;  // null: the version of the file decides
};

// In the order the names are compared with each module.
constexpr ModuleRule kModuleRules[] = {
    {OLESTR("opera_plugin_wrapper.exe"), opera::kPrestoHookFile},
    {OLESTR("opera_plugin_wrapper_32.exe"), opera::kPrestoHookFile},
    {OLESTR("opera_crushreporter.exe"), opera::kChromiumHookFile},
    {OLESTR("opera.dll"), opera::kPrestoHookFile},
    {OLESTR("opera.exe"), nullptr},
};

WString FullFileName(const QxModuleRecord &record) {
  WString path = record.Folder ? record.Folder : OLESTR("");
  if (!path.empty() && path.back() != OLESTR('\\')) path += OLESTR('\\');
  return path + record.FileName;
}

std::optional<const OLECHAR *> HookLibraryOf(const QxModuleRecord &record) {
  for (const ModuleRule &rule : kModuleRules) {
    if (!EqualIgnoringCase(record.FileName, rule.fileName)) continue;
    if (rule.hookFile) return rule.hookFile;
    const std::optional<WORD> major = FileMajorVersion(FullFileName(record));
    if (!major) return std::nullopt;
    return *major >= kFirstChromiumVersion ? opera::kChromiumHookFile : opera::kPrestoHookFile;
  }
  return std::nullopt;
}

}  // namespace

std::optional<const OLECHAR *> OperaHookLibraryOf(IqxModuleList *modules) {
  LONG count = 0;
  if (!modules || FAILED(modules->GetCount(&count))) return std::nullopt;
  for (LONG index = 0; index < count; ++index) {
    QxModuleRecord record{};
    if (FAILED(modules->GetModule(index, &record)) || !record.FileName) continue;
    if (std::optional<const OLECHAR *> hook = HookLibraryOf(record)) return hook;
  }
  return std::nullopt;
}

}  // namespace qxOpenApps
