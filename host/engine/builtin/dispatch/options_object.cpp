// A select's "options": how many, the one at an index (nothing outside the
// range, as browsers answer), and the selected index, read and written.
#include "host/engine/builtin/dispatch/dom_object.h"
#include "host/engine/builtin/dispatch/dom_objects.h"
#include "host/engine/builtin/form_controls.h"

namespace qx::host::engine::builtin {
namespace {

using qx::com::Variant;

class OptionsObject : public DomObject {
 public:
  OptionsObject(std::shared_ptr<PageModel> page, ElementId select)
      : DomObject(std::move(page)), select_(select) {}

 protected:
  bool Answers(Member member) const override {
    return member == Member::kLength || member == Member::kItem || member == Member::kSelectedIndex;
  }
  HRESULT Get(Member member, Variant &value) override {
    const DomTree &tree = Page().Tree();
    if (member == Member::kLength)
      value = Variant::Int(static_cast<LONG>(OptionsOf(tree, select_).size()));
    else if (member == Member::kSelectedIndex)
      value = Variant::Int(SelectedIndex(tree, select_));
    else
      return DISP_E_MEMBERNOTFOUND;
    return S_OK;
  }
  HRESULT Put(Member member, const VARIANT &value) override {
    if (member != Member::kSelectedIndex) return DISP_E_MEMBERNOTFOUND;
    SelectOnly(Page().Tree(), select_, value.lVal);
    Page().SelectionWritten(select_);
    return S_OK;
  }
  HRESULT Call(Member member, const VARIANT *arguments, Variant &value) override {
    if (member != Member::kItem) return DISP_E_MEMBERNOTFOUND;
    const std::vector<ElementId> &options = OptionsOf(Page().Tree(), select_);
    const LONG index = arguments[0].lVal;
    const ElementId option = index >= 0 && static_cast<std::size_t>(index) < options.size()
                                 ? options[static_cast<std::size_t>(index)]
                                 : kNoElement;
    value = Variant::Dispatch(ElementObjectFor(SharedPage(), option).Get());
    return S_OK;
  }

 private:
  ElementId select_;
};

}  // namespace

qx::com::ComPtr<IDispatch> OptionsObjectFor(const std::shared_ptr<PageModel> &page, ElementId select) {
  return qx::com::MakeObject<OptionsObject>(page, select);
}

}  // namespace qx::host::engine::builtin
