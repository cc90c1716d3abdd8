// The extension a browser keeps for each element, found by the name of its
// open-application type. WebKit browsers answer whether a point of the
// element can be reached ("CheckPointAccessible"(x, y)) and bring a point
// into view ("MakeVisible"(x, y)); Presto's `OperaObject` answers the same
// and the element's place on the screen ("ScreenLeft", "ScreenTop",
// "Width", "Height"). Points are relative to the element's border box, but
// those of Presto's "CheckPointAccessible", which are points of the window
// that shows the page.
#pragma once
#include <memory>

#include "host/engine/engine.h"
#include "host/webnodes/late_bound_object.h"
#include "host/webnodes/page_link.h"

namespace qx::host::webnodes {

class ElementExtension : public LateBoundObject {
 public:
  ElementExtension(std::shared_ptr<CallRecorder> recorder, std::string nodeName, engine::Flavour flavour,
                   std::shared_ptr<PageLink> page, engine::ElementId element);

 protected:
  HRESULT Get(DISPID member, qx::com::Variant &value) override;
  HRESULT Call(DISPID member, const std::vector<LONG> &arguments, qx::com::Variant &value) override;

 private:
  engine::Flavour flavour_;
  std::shared_ptr<PageLink> page_;
  engine::ElementId element_;
};

}  // namespace qx::host::webnodes
