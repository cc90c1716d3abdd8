/*
 * Answers from a list fixed at construction, so a count once read stays right for every later
 * GetModule call on the same object.
 */
#include "host/processes/module_list.h"

#include "qxcom/result.h"

namespace qx::host {

ModuleList::ModuleList(std::shared_ptr<CallRecorder> recorder, std::string process,
                       std::vector<ModuleFile> modules)
    : RecordedObject(std::move(recorder), "ModuleList", std::move(process)), modules_(std::move(modules)) {}

HRESULT ModuleList::GetCount(LONG *count) {
  Record(3);
  QX_RETURN_E_POINTER_IF_NULL(count);
  *count = static_cast<LONG>(modules_.size());
  return S_OK;
}

HRESULT ModuleList::GetModule(LONG index, QxModuleRecord *record) {
  Record(4, index);
  QX_RETURN_E_POINTER_IF_NULL(record);
  if (index < 0 || static_cast<size_t>(index) >= modules_.size()) return E_INVALIDARG;
  // The name pointers lead into modules_ and so last only as long as this object. The ranges
  // follow one another without gaps: index 2 starts at 0x00600000.
  const ModuleFile &module = modules_[static_cast<size_t>(index)];
  // A made-up image range: the library reads only the names.
  *record = {0x00400000u + 0x00100000u * static_cast<DWORD>(index), 0x00100000u, module.fileName.c_str(),
             module.folder.c_str()};
  return S_OK;
}

}  // namespace qx::host
