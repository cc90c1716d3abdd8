// The document of a page, its window ("defaultView") and, in Presto Opera
// only, the window's "opera" object, which is how a script tells that engine
// apart.
#include "host/engine/builtin/dispatch/dom_object.h"
#include "host/engine/builtin/dispatch/dom_objects.h"

namespace qx::host::engine::builtin {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;

// Searches only the direct children of node 0, the node documentElement answers. An empty tree is
// turned away first, since there is no node 0 to read. With no match the result is kNoElement,
// which ElementObjectFor turns into an empty reference, so a page without a body reads as null and
// not as an error.
ElementId ChildTagged(const DomTree &tree, std::string_view tag) {
  if (tree.nodes.empty()) return kNoElement;
  for (ElementId child : tree[0].children)
    if (tree[child].Is(tag)) return child;
  return kNoElement;
}

// Holds nothing but the page: each answer is read from the tree or the model at the time of the
// call.
class DocumentObject : public DomObject {
 public:
  explicit DocumentObject(std::shared_ptr<PageModel> page) : DomObject(std::move(page)) {}

 protected:
  bool Answers(Member member) const override {
    return member == Member::kDefaultView || member == Member::kElementFromPoint ||
           member == Member::kGetElementById || member == Member::kBody ||
           member == Member::kDocumentElement || member == Member::kTitle;
  }
  HRESULT Get(Member member, Variant &value) override {
    const DomTree &tree = Page().Tree();
    switch (member) {
      case Member::kDefaultView:
        value = Variant::Dispatch(WindowObjectFor(SharedPage()).Get());
        break;
      case Member::kBody:
        value = Variant::Dispatch(ElementObjectFor(SharedPage(), ChildTagged(tree, "body")).Get());
        break;
      case Member::kDocumentElement:
        value = Variant::Dispatch(ElementObjectFor(SharedPage(), 0).Get());
        break;
      case Member::kTitle:
        value = Variant::Text(tree.title.c_str());
        break;
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
    return S_OK;
  }
  // InvokeMember has already checked the count and converted the types against the member table,
  // so both VT_I4 coordinates, or the single VT_BSTR id, can be read here without a test.
  HRESULT Call(Member member, const VARIANT *arguments, Variant &value) override {
    const DomTree &tree = Page().Tree();
    ElementId found = kNoElement;
    if (member == Member::kElementFromPoint) {
      found = Page().ElementAt({arguments[0].lVal, arguments[1].lVal});
    } else if (member == Member::kGetElementById) {
      // A null BSTR is a valid empty string, and SysStringLen answers 0 for it. Taking the length
      // from the BSTR also keeps any embedded zero characters.
      const qx::com::WStringView id(arguments[0].bstrVal ? arguments[0].bstrVal : u"",
                                    SysStringLen(arguments[0].bstrVal));
      for (ElementId element : Page().ElementsInOrder()) {
        // The first match in the model's element order wins when an id is repeated. An empty id
        // finds nothing, even where an element carries an empty id attribute.
        if (const auto *own = tree[element].Attribute("id"); own && !id.empty() && *own == id) {
          found = element;
          break;
        }
      }
    } else {
      return DISP_E_MEMBERNOTFOUND;
    }
    // Finding nothing is still a success: the script gets an empty reference.
    value = Variant::Dispatch(ElementObjectFor(SharedPage(), found).Get());
    return S_OK;
  }
};

class OperaObject : public DomObject {
 public:
  explicit OperaObject(std::shared_ptr<PageModel> page) : DomObject(std::move(page)) {}

 protected:
  bool Answers(Member member) const override { return member == Member::kVersion; }
  // The member table lists version as a method, so InvokeMember sends it to Call and not here.
  HRESULT Get(Member, Variant &) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT Call(Member, const VARIANT *, Variant &value) override {
    value = Variant::Text(u"12.17");
    return S_OK;
  }
};

class WindowObject : public DomObject {
 public:
  explicit WindowObject(std::shared_ptr<PageModel> page) : DomObject(std::move(page)) {}

 protected:
  bool Answers(Member member) const override {
    // In other flavours the name is unknown to GetIDsOfNames, so the property is absent instead of
    // present and null. That absence is what a script's test relies on.
    if (member == Member::kOpera) return Page().BrowserFlavour() == Flavour::kPrestoOpera;
    return member == Member::kDocument || member == Member::kInnerWidth || member == Member::kInnerHeight;
  }
  HRESULT Get(Member member, Variant &value) override {
    switch (member) {
      case Member::kDocument:
        value = Variant::Dispatch(DocumentObjectFor(SharedPage()).Get());
        break;
      case Member::kInnerWidth:
        // The view size comes from the last placement, so it changes when the page is placed anew.
        value = Variant::Int(Page().Placed().viewWidth);
        break;
      case Member::kInnerHeight:
        value = Variant::Int(Page().Placed().viewHeight);
        break;
      case Member::kOpera:
        value = Variant::Dispatch(qx::com::MakeObject<OperaObject>(SharedPage()).Get());
        break;
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
    return S_OK;
  }
};

}  // namespace

// Makes a new object on each call, unlike elements, which are cached. Document and window refer to
// each other only through these functions, so holding both makes no reference cycle.
ComPtr<IDispatch> DocumentObjectFor(const std::shared_ptr<PageModel> &page) {
  return qx::com::MakeObject<DocumentObject>(page);
}

ComPtr<IDispatch> WindowObjectFor(const std::shared_ptr<PageModel> &page) {
  return qx::com::MakeObject<WindowObject>(page);
}

}  // namespace qx::host::engine::builtin
