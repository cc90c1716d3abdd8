/*
 * Holds a working list of names and texts that SetValue edits, and a second list that CommitValues
 * replaces with a copy of it, so later edits stay out of the committed values until the next
 * commit; one mutex guards both lists and the release flag.
 */
#include "host/appside/module_values.h"

#include "host/text/bstr_text.h"

namespace qx::host {

ModuleValues::ModuleValues(std::shared_ptr<CallRecorder> recorder, std::string module)
    : RecordedObject(std::move(recorder), "ModuleValues", std::move(module)) {}

std::vector<ModuleValue> ModuleValues::Values() const {
  std::lock_guard guard(lock_);
  return values_;
}

std::vector<ModuleValue> ModuleValues::CommittedValues() const {
  std::lock_guard guard(lock_);
  return committed_;
}

bool ModuleValues::Released() const {
  std::lock_guard guard(lock_);
  return released_;
}

HRESULT ModuleValues::CommitValues() {
  Record(3);
  std::lock_guard guard(lock_);
  committed_ = values_;
  return S_OK;
}

HRESULT ModuleValues::ReleaseModule() {
  Record(4);
  std::lock_guard guard(lock_);
  // Only the flag changes; both lists stay readable.
  released_ = true;
  return S_OK;
}

HRESULT ModuleValues::SetValue(BSTR name, BSTR text) {
  Record(5, static_cast<const OLECHAR *>(name), static_cast<const OLECHAR *>(text));
  if (!name || !*name) return E_INVALIDARG;
  std::lock_guard guard(lock_);
  const qx::com::WString key = TextOf(name);
  // Setting a=1, b=2, a=3 leaves a=3, b=2.
  for (ModuleValue &value : values_) {
    if (value.name != key) continue;
    value.text = TextOf(text);
    return S_OK;
  }
  values_.push_back({key, TextOf(text)});
  return S_OK;
}

}  // namespace qx::host
