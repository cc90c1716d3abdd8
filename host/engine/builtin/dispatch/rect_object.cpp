// A rectangle as getBoundingClientRect answers it: its numbers, whatever
// the element does afterwards.
#include "host/engine/builtin/dispatch/dom_object.h"
#include "host/engine/builtin/dispatch/dom_objects.h"

namespace qx::host::engine::builtin {
namespace {

using qx::com::Variant;

class RectObject : public DomObject {
 public:
  // The rectangle is copied into rect_, so it need not outlive the call. The page goes to the base
  // class alone; Get does not consult it.
  RectObject(std::shared_ptr<PageModel> page, const Rect &rect) : DomObject(std::move(page)), rect_(rect) {}

 protected:
  // These are the same names as the cases in Get. A member added to one list needs adding to the
  // other, or Get falls to its default and returns DISP_E_MEMBERNOTFOUND.
  bool Answers(Member member) const override {
    return member == Member::kLeft || member == Member::kTop || member == Member::kRight ||
           member == Member::kBottom || member == Member::kWidth || member == Member::kHeight ||
           member == Member::kX || member == Member::kY;
  }
  // Numbers, as a browser's rectangle holds them.
  HRESULT Get(Member member, Variant &value) override {
    double number = 0;
    switch (member) {
      case Member::kLeft:
      // The rectangle is held by its edges, so x has no field of its own and shares left; y shares
      // top likewise.
      case Member::kX:
        number = rect_.left;
        break;
      case Member::kTop:
      case Member::kY:
        number = rect_.top;
        break;
      case Member::kRight:
        number = rect_.right;
        break;
      case Member::kBottom:
        number = rect_.bottom;
        break;
      case Member::kWidth:
        number = rect_.Width();
        break;
      case Member::kHeight:
        number = rect_.Height();
        break;
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
    // Reached only by a known member; the default case returns earlier and leaves value as the
    // caller passed it.
    value = Variant::Double(number);
    return S_OK;
  }

 private:
  Rect rect_;
};

}  // namespace

qx::com::ComPtr<IDispatch> RectObjectFor(const std::shared_ptr<PageModel> &page, const Rect &rect) {
  return qx::com::MakeObject<RectObject>(page, rect);
}

}  // namespace qx::host::engine::builtin
