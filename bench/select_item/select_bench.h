// A single-line select that the benchmark selects items of: behind it a
// host, a page and the combo box test object of its SELECT element.
#pragma once
#include <memory>

#include "host/log/log_object.h"
#include "qxcom/com_ptr.h"
#include "qxcombobox.h"

namespace selectbench {

// The select's items, in order, as both pages offer them.
inline constexpr const OLECHAR *kTeas[] = {OLESTR("Apple"), OLESTR("Banana"), OLESTR("Cherry"),
                                           OLESTR("Darjeeling"), OLESTR("Earl Grey")};

class Select {
 public:
  virtual ~Select() = default;
  // One script-level SelectItem, by caption or index. The log it writes,
  // and what else the page keeps of it, is emptied afterwards, so that a
  // long run does not grow them.
  HRESULT SelectItem(const VARIANT &item);
  // The text of the selected item, as the test object reads it; empty when
  // it cannot be read.
  qx::com::WString SelectedText();

 protected:
  virtual void Forget(qx::host::LogObject &log) { log.Clear(); }

  qx::com::ComPtr<IqxControlComboBox> combo_;
  qx::host::LogObject *log_ = nullptr;
};

// The library loaded from the product folder, the shop page in the
// simulated Chrome, and the Chrome combo box of its "#tea" select.
std::unique_ptr<Select> MakeChromeSelect();
// The tests' scripted combo box over the same items, on a host of its own.
std::unique_ptr<Select> MakeScriptedSelect();

}  // namespace selectbench
