// A browser's controls node builder: a web controls builder (or one of its
// kind, such as a builder that first tells the page's engine) that creates
// the browser's own combo and list boxes.
#pragma once
#include "plugins/nodebuilders/web_controls_node_builder.h"
#include "qxcombobox.h"
#include "qxlistbox.h"

namespace qxOpenApps {

template <typename ComboBox, typename ListBox, typename Base = CqxWebControlsNodeBuilder>
class BrowserControlsNodeBuilder : public Base {
 public:
  void CreateComboBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) override {
    Base::template CreateControl<ComboBox, IqxControlComboBox>(nodeKey, object);
  }
  void CreateListBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) override {
    Base::template CreateControl<ListBox, IqxControlListBox>(nodeKey, object);
  }

 protected:
  using Base::Base;
};

}  // namespace qxOpenApps
