// An element of a page: the members of its kind (select, option, input...)
// and those every element has.
#include <algorithm>

#include "host/engine/builtin/dispatch/dom_object.h"
#include "host/engine/builtin/dispatch/dom_objects.h"
#include "host/engine/builtin/form_controls.h"
#include "host/render/list_picture.h"

namespace qx::host::engine::builtin {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;

// Changes ASCII letters only, so "h1" becomes "H1". Other bytes pass through unsigned char, which
// stops values above 0x7F from being sign-extended into wrong characters.
WString Upper(const std::string &tag) {
  WString upper;
  for (char c : tag)
    upper += static_cast<WCHAR>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : static_cast<unsigned char>(c));
  return upper;
}

bool IsFormControl(const DomNode &node) {
  return node.Is("input") || node.Is("select") || node.Is("button") || node.Is("textarea");
}

// Inline elements without a box of their own have no client area.
bool HasClientArea(const DomNode &node) {
  static constexpr std::string_view kInline[] = {"a",      "span",  "label", "b",      "i",       "em",
                                                 "strong", "small", "font",  "code",   "u",       "s",
                                                 "sub",    "sup",   "abbr",  "option", "optgroup"};
  return std::find(std::begin(kInline), std::end(kInline), node.tag) == std::end(kInline);
}

// Must agree with what clientLeft, clientTop and ClientSize report: all of them take the border as
// one pixel on each side where this is true.
bool HasBorder(const DomNode &node) {
  return node.Is("select") || node.Is("textarea") || node.Is("button") ||
         (node.Is("input") && !IsCheckable(node) && InputType(node) != u"hidden");
}

Variant Text(const WString &text) { return Variant::Text(text.c_str()); }

// One element seen by a script, held as a page and an id. Node data is looked up again on each
// call instead of being kept, so reads see the tree as it is now.
class ElementObject : public DomObject {
 public:
  ElementObject(std::shared_ptr<PageModel> page, ElementId element)
      : DomObject(std::move(page)), element_(element) {
    // Registers itself so that ElementObjectFor can hand out this same object again. The cache
    // must not own a reference, or the destructor that clears the entry would not run.
    Page().CacheObject(element_, this);
  }
  ~ElementObject() override { Page().CacheObject(element_, nullptr); }

 protected:
  // An element out of the document is cut off for callers on other threads, while the script
  // thread can go on using it. When the whole page is gone, both are refused.
  bool Disconnected() const override {
    return DomObject::Disconnected() || (!Page().Tree().InDocument(element_) && !Page().OnScriptThread());
  }
  // Member ids are shared by all page objects, so this is what ties a member to a tag: "checked"
  // on a div is an unknown name, and a remembered id for it is refused by Invoke too. A member
  // added to Get, Put or Call stays out of reach until it is answered here.
  bool Answers(Member member) const override {
    const DomNode &node = Page().Tree()[element_];
    // Each case tests only what it needs: names are found many times an action.
    const auto option = [&node] { return node.Is("option"); };
    switch (member) {
      case Member::kOleValue:
      case Member::kTagName:
      case Member::kId:
      case Member::kClassName:
      case Member::kFocus:
      case Member::kClick:
      case Member::kScrollTop:
      case Member::kClientLeft:
      case Member::kClientTop:
      case Member::kClientWidth:
      case Member::kClientHeight:
      case Member::kGetBoundingClientRect:
      case Member::kOwnerDocument:
      case Member::kParentElement:
      case Member::kInnerText:
      case Member::kTextContent:
        return true;
      case Member::kName:
      case Member::kType:
        return IsFormControl(node);
      case Member::kValue:
        return IsFormControl(node) || option();
      case Member::kDisabled:
        return IsFormControl(node) || option() || node.Is("optgroup") || node.Is("fieldset");
      case Member::kSize:
      case Member::kMultiple:
      case Member::kSelectedIndex:
      case Member::kOptions:
      case Member::kLength:
        return node.Is("select");
      case Member::kText:
      case Member::kSelected:
      case Member::kIndex:
        return option();
      case Member::kChecked:
        return node.Is("input");
      case Member::kReadOnly:
      case Member::kMaxLength:
        return node.Is("input") || node.Is("textarea");
      case Member::kHref:
        return node.Is("a");
      case Member::kHtmlFor:
        return node.Is("label");
      default:
        return false;
    }
  }

  // Each case must also be let through by Answers. Puts reach the same state by way of Put, so a
  // value written by a script is seen by the next read.
  HRESULT Get(Member member, Variant &value) override {
    DomTree &tree = Page().Tree();
    const DomNode &node = tree[element_];
    switch (member) {
      case Member::kOleValue:
        // Form controls and options give their value here, everything else its inner text.
        value = Text(IsFormControl(node) || node.Is("option") ? ValueText() : InnerText(tree, element_));
        break;
      case Member::kTagName:
        value = Text(Upper(node.tag));
        break;
      case Member::kId:
        value = Text(AttributeText("id"));
        break;
      case Member::kName:
        value = Text(AttributeText("name"));
        break;
      case Member::kClassName:
        value = Text(AttributeText("class"));
        break;
      case Member::kType:
        value = Text(TypeText());
        break;
      case Member::kSize:
        value = Variant::Int(SelectSize(node));
        break;
      case Member::kMultiple:
        value = Variant::Bool(IsMultiple(node));
        break;
      case Member::kSelectedIndex:
        value = Variant::Int(SelectedIndex(tree, element_));
        break;
      case Member::kOptions:
        value = Variant::Dispatch(OptionsObjectFor(SharedPage(), element_).Get());
        break;
      case Member::kLength:
        value = Variant::Int(static_cast<LONG>(OptionsOf(tree, element_).size()));
        break;
      case Member::kText:
        value = Text(InnerText(tree, element_));
        break;
      case Member::kDisabled:
        // Read from the node's live state, which a script's put changes, and not from the markup
        // attribute.
        value = Variant::Bool(node.state.disabled);
        break;
      case Member::kSelected:
        value = Variant::Bool(node.state.selected);
        break;
      case Member::kIndex:
        // A negative index, meaning no place among a select's options, is reported as 0.
        value = Variant::Int(std::max(OptionIndex(tree, element_), 0));
        break;
      case Member::kValue:
        value = Text(ValueText());
        break;
      case Member::kChecked:
        value = Variant::Bool(node.state.checked);
        break;
      case Member::kReadOnly:
        // The presence of the attribute decides, whatever its value; Put keeps to the same rule.
        value = Variant::Bool(node.Has("readonly"));
        break;
      case Member::kMaxLength:
        value = Variant::Int(MaxLength(node));
        break;
      case Member::kScrollTop:
        value = Variant::Int(node.state.scrollTop);
        break;
      case Member::kClientLeft:
      case Member::kClientTop:
        value = Variant::Int(HasBorder(node) ? 1 : 0);
        break;
      case Member::kClientWidth:
        value = Variant::Int(ClientSize().x);
        break;
      case Member::kClientHeight:
        value = Variant::Int(ClientSize().y);
        break;
      case Member::kOwnerDocument:
        value = Variant::Dispatch(DocumentObjectFor(SharedPage()).Get());
        break;
      case Member::kParentElement:
        // At the top of the tree there is no parent element, and ElementObjectFor then gives an
        // empty reference.
        value = Variant::Dispatch(ElementObjectFor(SharedPage(), node.parent).Get());
        break;
      case Member::kInnerText:
      case Member::kTextContent:
        value = Text(InnerText(tree, element_));
        break;
      case Member::kHref:
        value = Text(AttributeText("href"));
        break;
      case Member::kHtmlFor:
        value = Text(AttributeText("for"));
        break;
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
    return S_OK;
  }

  // The value has already been converted to the type in the member table, so each case may read
  // its union field directly. InvokeMember reports the change to the page once this returns
  // success.
  HRESULT Put(Member member, const VARIANT &value) override {
    DomTree &tree = Page().Tree();
    DomNode &node = tree[element_];
    // A null BSTR counts as empty text. For numbers and booleans this stays empty and is not used.
    const WString text = value.vt == VT_BSTR && value.bstrVal
                             ? WString(value.bstrVal, SysStringLen(value.bstrVal))
                             : WString();
    switch (member) {
      case Member::kId:
        Page().SetAttribute(element_, "id", text);
        break;
      case Member::kName:
        Page().SetAttribute(element_, "name", text);
        break;
      case Member::kSelectedIndex:
        SelectOnly(tree, element_, value.lVal);
        // The tree is changed first and the model told afterwards, so whatever follows from the
        // write sees the new selection.
        Page().SelectionWritten(element_);
        break;
      case Member::kDisabled:
        node.state.disabled = value.boolVal != VARIANT_FALSE;
        break;
      case Member::kSelected:
        SetOptionSelected(tree, element_, value.boolVal != VARIANT_FALSE);
        // An option's change belongs to its select, so the select's id is the one passed on.
        Page().SelectionWritten(SelectOf(tree, element_));
        break;
      case Member::kChecked:
        SetChecked(tree, element_, value.boolVal != VARIANT_FALSE);
        break;
      case Member::kReadOnly:
        // Writing false has to remove the attribute: a readonly attribute holding any text would
        // still read back as true.
        if (value.boolVal != VARIANT_FALSE)
          Page().SetAttribute(element_, "readonly", u"");
        else
          Page().RemoveAttribute(element_, "readonly");
        break;
      case Member::kMaxLength: {
        // The number is stored as attribute text, so 12 becomes "12", and a later read goes
        // through MaxLength. The digits are ASCII, so copying them character by character widens
        // them correctly.
        const std::string digits = std::to_string(value.lVal);
        Page().SetAttribute(element_, "maxlength", WString(digits.begin(), digits.end()));
        break;
      }
      case Member::kScrollTop:
        // Goes through the model instead of writing the node's scrollTop here, the same path the
        // host's own ScrollTo takes.
        Page().ScrollTo(element_, value.lVal);
        break;
      case Member::kValue:
        PutValue(text);
        break;
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
    return S_OK;
  }

  // No method of an element takes arguments, so they are ignored; InvokeMember has already refused
  // a call that brings some.
  HRESULT Call(Member member, const VARIANT *, Variant &value) override {
    switch (member) {
      case Member::kFocus:
        // Focus and click run as page tasks rather than directly. The task gets the page and the
        // id, not this object, so it doesn't depend on the script still holding the element. The
        // result stays empty.
        Page().RunPageTask([page = &Page(), element = element_] { page->Focus(element); });
        break;
      case Member::kClick:
        Page().RunPageTask([page = &Page(), element = element_] { page->Activate(element); });
        break;
      case Member::kGetBoundingClientRect:
        // The box is taken from the layout at the time of the call, so a script asks again after
        // the page has moved or changed.
        value = Variant::Dispatch(RectObjectFor(SharedPage(), Page().BoxOf(element_)).Get());
        break;
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
    return S_OK;
  }

 private:
  // A missing attribute and an empty one both read as empty text.
  WString AttributeText(std::string_view name) const {
    const WString *value = Page().Tree()[element_].Attribute(name);
    return value ? *value : WString();
  }
  // Answers lets only form controls ask for a type, which is why whatever is left at the end must
  // be a textarea.
  WString TypeText() const {
    const DomNode &node = Page().Tree()[element_];
    if (node.Is("input")) return InputType(node);
    if (node.Is("button")) return ButtonType(node);
    if (node.Is("select")) return IsMultiple(node) ? u"select-multiple" : u"select-one";
    return u"textarea";
  }

  // A select has no value of its own: it reports that of its selected option, so index 2 gives the
  // value of the third option. A negative index must be caught before the cast, since -1 as size_t
  // would be a huge subscript.
  WString ValueText() const {
    const DomTree &tree = Page().Tree();
    const DomNode &node = tree[element_];
    if (node.Is("option")) return OptionValue(tree, element_);
    if (node.Is("select")) {
      const int selected = SelectedIndex(tree, element_);
      return selected < 0 ? WString()
                          : OptionValue(tree, OptionsOf(tree, element_)[static_cast<std::size_t>(selected)]);
    }
    return node.state.value;
  }

  // For a select, a value chooses an option instead of being stored. With options "a", "b", "b",
  // writing "b" gives index 1, the first match, while writing "z" leaves -1, so no option is
  // chosen. An option keeps its value as an attribute; other controls keep it in their live state.
  void PutValue(const WString &text) {
    DomTree &tree = Page().Tree();
    DomNode &node = tree[element_];
    if (node.Is("select")) {
      const std::vector<ElementId> &options = OptionsOf(tree, element_);
      int found = -1;
      for (std::size_t i = 0; i < options.size() && found < 0; ++i)
        if (OptionValue(tree, options[i]) == text) found = static_cast<int>(i);
      SelectOnly(tree, element_, found);
      Page().SelectionWritten(element_);
    } else if (node.Is("option")) {
      Page().SetAttribute(element_, "value", text);
    } else {
      // A script's value is not cut to maxLength; only typing is.
      node.state.value = text;
    }
  }

  // The box less its border, and less the scroll bar's width for a list box that shows one. A
  // select of 120 by 80 has 118 by 78 without a bar. The root element answers the view size
  // instead, as scripts expect of documentElement.
  Point ClientSize() const {
    const DomNode &node = Page().Tree()[element_];
    if (element_ == 0) return {Page().Placed().viewWidth, Page().Placed().viewHeight};
    if (!HasClientArea(node)) return {0, 0};
    const Rect box = Page().BoxOf(element_);
    const std::int32_t border = HasBorder(node) ? 1 : 0;
    std::int32_t width = box.Width() - 2 * border;
    // The list frame is asked for only once the node is known to be a list box select.
    if (node.Is("select") && IsListBox(node) && Page().ListFrameOf(element_).scrollBar)
      width -= qx::host::render::kScrollBarWidth;
    // Clamped because an element with an empty box would otherwise give 0 - 2 = -2.
    return {std::max(width, 0), std::max(box.Height() - 2 * border, 0)};
  }

  ElementId element_;
};

}  // namespace

// The cache is asked first so that two reads of one element compare as the same object while the
// first is still held. A new object enters itself in the cache from its constructor. The IsElement
// test must come before both, as it also turns away kNoElement.
ComPtr<IDispatch> ElementObjectFor(const std::shared_ptr<PageModel> &page, ElementId element) {
  if (!page->Tree().IsElement(element)) return nullptr;
  if (IDispatch *cached = page->CachedObject(element)) return cached;
  return qx::com::MakeObject<ElementObject>(page, element);
}

}  // namespace qx::host::engine::builtin
