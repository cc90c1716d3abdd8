/*
 * Passes the calls on to combo_, which the derived class must have set, as it must log_, before
 * SelectItem runs.
 */
#include "select_bench.h"

#include "qxcom/bstr.h"

namespace selectbench {

HRESULT Select::SelectItem(const VARIANT &item) {
  const HRESULT hr = combo_->SelectItem(item);
  Forget(*log_);
  return hr;
}

qx::com::WString Select::SelectedText() {
  LONG index = -1;
  qx::com::Bstr text;
  if (FAILED(combo_->get_wSelectedIndex(&index)) || FAILED(combo_->get_wItem(index, text.Out()))) return {};
  return text.Str();
}

}  // namespace selectbench
