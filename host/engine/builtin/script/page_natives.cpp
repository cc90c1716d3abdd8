/*
 * Gives the page's prelude its access to the page model, as plain C functions that name nodes by
 * integer ids. PushPageNatives stores the PageScripts pointer in the heap's stash and leaves an
 * object of functions on the stack; a native then finds its page again through ScriptsOf, so the
 * pointer must be stored before the first call. NodeAt and ElementAt turn an argument into a
 * checked id, PushIds, PushText and duktape's own push calls carry results back, and a bad
 * argument leaves the native as a script error. Changes to the tree go through the model, so that
 * it learns of them.
 */
#include "host/engine/builtin/script/page_natives.h"

#include <fstream>

#include "host/engine/builtin/dispatch/dom_objects.h"
#include "host/engine/builtin/form_controls.h"
#include "host/engine/builtin/page_model.h"
#include "host/engine/builtin/script/markup_text.h"
#include "host/engine/builtin/script/page_scripts.h"
#include "host/engine/selector.h"
#include "qxcom/utf8.h"
#include "qxcom/variant.h"

namespace qx::host::engine::builtin {
namespace {

using qx::com::Variant;
using qx::com::WString;

// The leading 0xFF byte makes this a hidden key in duktape, one that ordinary script strings
// cannot spell.
constexpr char kScriptsKey[] =
    "\xFF"
    "pageScripts";

PageModel &PageOf(duk_context *context) { return ScriptsOf(context).Page(); }
DomTree &TreeOf(duk_context *context) { return PageOf(context).Tree(); }

// A node argument that names no node of the page is the script's error.
ElementId NodeAt(duk_context *context, duk_idx_t index) {
  // Anything but a number is thrown as a TypeError here, before the tree is asked.
  const ElementId id = duk_require_int(context, index);
  // duk_type_error does not come back: it unwinds to the nearest protected call, so the return
  // below is reached with a valid id only.
  if (!TreeOf(context).Valid(id)) (void)duk_type_error(context, "not a node of this page");
  return id;
}
// NodeAt runs first, so the tree is indexed with an id already known to be valid.
ElementId ElementAt(duk_context *context, duk_idx_t index) {
  const ElementId id = NodeAt(context, index);
  if (TreeOf(context)[id].isText) (void)duk_type_error(context, "not an element");
  return id;
}
std::string NameAt(duk_context *context, duk_idx_t index) { return duk_require_string(context, index); }

// Leaves one new array on top of the stack. Pushing a value moves the array to -2, and
// duk_put_prop_index takes the value off again, so the offset holds for each round.
void PushIds(duk_context *context, const std::vector<ElementId> &ids) {
  duk_push_array(context);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    duk_push_int(context, ids[i]);
    duk_put_prop_index(context, -2, static_cast<duk_uarridx_t>(i));
  }
}

duk_ret_t Tag(duk_context *context) {
  const DomNode &node = TreeOf(context)[NodeAt(context, 0)];
  duk_push_string(context, node.isText ? "#text" : node.tag.c_str());
  // Returning 1 hands the top of the stack to the script; the natives that return 0 answer
  // undefined.
  return 1;
}

duk_ret_t Parent(duk_context *context) {
  // The id goes out as stored, so a node without a parent answers kNoElement and not null.
  duk_push_int(context, TreeOf(context)[NodeAt(context, 0)].parent);
  return 1;
}

duk_ret_t Children(duk_context *context) {
  PushIds(context, TreeOf(context)[NodeAt(context, 0)].children);
  return 1;
}

duk_ret_t Connected(duk_context *context) {
  duk_push_boolean(context, TreeOf(context).InDocument(NodeAt(context, 0)));
  return 1;
}

duk_ret_t Attr(duk_context *context) {
  const WString *value = TreeOf(context)[ElementAt(context, 0)].Attribute(NameAt(context, 1));
  // A missing attribute answers null and one that is present but empty answers an empty string, so
  // the caller can tell the two apart.
  if (value)
    PushText(context, *value);
  else
    duk_push_null(context);
  return 1;
}

duk_ret_t AttrNames(duk_context *context) {
  const DomNode &node = TreeOf(context)[ElementAt(context, 0)];
  duk_push_array(context);
  for (std::size_t i = 0; i < node.attributes.size(); ++i) {
    duk_push_string(context, node.attributes[i].first.c_str());
    duk_put_prop_index(context, -2, static_cast<duk_uarridx_t>(i));
  }
  return 1;
}

duk_ret_t SetAttr(duk_context *context) {
  // The name must be a string, but the value is converted: setting the number 5 stores the text
  // "5".
  PageOf(context).SetAttribute(ElementAt(context, 0), NameAt(context, 1), TextAt(context, 2));
  return 0;
}

duk_ret_t RemoveAttr(duk_context *context) {
  PageOf(context).RemoveAttribute(ElementAt(context, 0), NameAt(context, 1));
  return 0;
}

duk_ret_t Text(duk_context *context) {
  PushText(context, TextContent(TreeOf(context), NodeAt(context, 0)));
  return 1;
}

duk_ret_t InnerTextOf(duk_context *context) {
  PushText(context, InnerText(TreeOf(context), NodeAt(context, 0)));
  return 1;
}

duk_ret_t SetText(duk_context *context) {
  const ElementId id = NodeAt(context, 0);
  DomTree &tree = TreeOf(context);
  // A text node is edited in place, past the model's own methods, so Changed has to be called by
  // hand; an element has all its children replaced through the model instead.
  if (tree[id].isText) {
    tree[id].text = TextAt(context, 1);
    PageOf(context).Changed();
  } else {
    PageOf(context).ReplaceChildrenWithText(id, TextAt(context, 1));
  }
  return 0;
}

duk_ret_t Html(duk_context *context) {
  PushText(context, InnerMarkup(TreeOf(context), ElementAt(context, 0)));
  return 1;
}

duk_ret_t SetHtml(duk_context *context) {
  // The markup must already be a string; unlike the text in SetText it is not converted, and a
  // number throws.
  PageOf(context).ReplaceChildrenWithHtml(ElementAt(context, 0), duk_require_string(context, 1));
  return 0;
}

duk_ret_t Create(duk_context *context) {
  duk_push_int(context, PageOf(context).CreateElement(NameAt(context, 0)));
  return 1;
}

duk_ret_t CreateTextNode(duk_context *context) {
  duk_push_int(context, PageOf(context).CreateText(TextAt(context, 0)));
  return 1;
}

duk_ret_t Insert(duk_context *context) {
  // Any negative id becomes kNoElement, which stands for no node to insert before.
  const ElementId before = duk_require_int(context, 2);
  PageOf(context).InsertChild(ElementAt(context, 0), NodeAt(context, 1), before < 0 ? kNoElement : before);
  return 0;
}

duk_ret_t Detach(duk_context *context) {
  PageOf(context).DetachNode(NodeAt(context, 0));
  return 0;
}

// The elements below `root` (-1: the document) that the selector matches,
// in document order, read through the same objects the test reads.
duk_ret_t Query(duk_context *context) {
  PageModel &page = PageOf(context);
  const ElementId root = duk_require_int(context, 0);
  std::vector<CompoundSelector> selector;
  // The parser reports a bad selector with a C++ exception; it is turned into a SyntaxError that
  // the page's script can catch.
  try {
    selector = ParseSelector(duk_require_string(context, 1));
  } catch (const SelectorError &error) {
    (void)duk_syntax_error(context, "%s", error.what());
  }
  // The selector is matched against the whole page and the result narrowed to the root afterwards,
  // so ancestors above the root still count: "div p" finds a p whose div lies outside it.
  const std::vector<ElementId> order = page.ElementsInOrder();
  std::vector<SelectorElement> elements;
  // Maps a node id to its position in elements. It is sized by all nodes, since ids index the
  // whole tree, and -1 marks a node not yet listed.
  std::vector<int> indexOf(page.Tree().nodes.size(), -1);
  for (ElementId id : order) {
    const ElementId parent = page.Tree()[id].parent;
    // Relies on document order, in which a parent comes before its children. With the order 0, 4,
    // 2 and node 4 as the parent of 2, indexOf[4] is already 1 when 2 is added, so 2 gets the
    // parent position 1.
    elements.push_back({ElementObjectFor(page.shared_from_this(), id), parent < 0 ? -1 : indexOf[parent]});
    indexOf[id] = static_cast<int>(elements.size() - 1);
  }
  std::vector<ElementId> found;
  for (std::size_t index : MatchSelector(selector, elements)) {
    const ElementId id = order[index];
    bool below = root < 0;
    // Starts at the parent, so the root never matches itself. With a negative root, below is true
    // from the start and the walk is skipped.
    for (ElementId up = page.Tree()[id].parent; !below && up != kNoElement; up = page.Tree()[up].parent)
      below = up == root;
    if (below) found.push_back(id);
  }
  PushIds(context, found);
  return 1;
}

duk_ret_t ById(duk_context *context) {
  const WString wanted = TextAt(context, 0);
  PageModel &page = PageOf(context);
  ElementId found = kNoElement;
  for (ElementId id : page.ElementsInOrder()) {
    const WString *own = page.Tree()[id].Attribute("id");
    // An empty id matches nothing, even an element whose id attribute is empty. Of several
    // elements with the same id the first in document order wins, and kNoElement is the answer
    // when there is none.
    if (own && !wanted.empty() && *own == wanted) {
      found = id;
      break;
    }
  }
  duk_push_int(context, found);
  return 1;
}

// Control state through the element's own dispatch object, so a script
// reads and writes it by the rules the test's reads and writes follow.
duk_ret_t Get(duk_context *context) {
  const auto object = ElementObjectFor(PageOf(context).shared_from_this(), ElementAt(context, 0));
  const WString name = TextAt(context, 1);
  // GetIDsOfNames takes pointers to mutable text, hence the cast; name must stay alive until the
  // call is over.
  LPOLESTR names[] = {const_cast<LPOLESTR>(name.c_str())};
  DISPID id = DISPID_UNKNOWN;
  if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id))) return 0;  // undefined
  DISPPARAMS none{};
  Variant value;
  if (FAILED(object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.Out(), nullptr, nullptr)))
    return 0;
  const VARIANT &v = value;
  // Only booleans, 32-bit integers and strings are handed over; a value of another type reads as
  // undefined. A null BSTR is an empty string by convention, and the explicit length keeps zero
  // characters inside the text.
  if (v.vt == VT_BOOL)
    duk_push_boolean(context, v.boolVal != VARIANT_FALSE);
  else if (v.vt == VT_I4)
    duk_push_int(context, v.lVal);
  else if (v.vt == VT_BSTR)
    PushText(context, WString(v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal)));
  else
    return 0;
  return 1;
}

duk_ret_t Set(duk_context *context) {
  const auto object = ElementObjectFor(PageOf(context).shared_from_this(), ElementAt(context, 0));
  const WString name = TextAt(context, 1);
  LPOLESTR names[] = {const_cast<LPOLESTR>(name.c_str())};
  DISPID id = DISPID_UNKNOWN;
  // A name the object does not know is ignored, just as Get answers undefined for it.
  if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id))) return 0;
  Variant value;
  // Booleans and numbers keep their type; everything else, null and undefined included, goes in as
  // its text.
  if (duk_is_boolean(context, 2))
    value = Variant::Bool(duk_get_boolean(context, 2));
  else if (duk_is_number(context, 2))
    value = Variant::Double(duk_get_number(context, 2));
  else
    value = Variant::Text(TextAt(context, 2).c_str());
  VARIANT argument = value;
  // Automation wants the new value of a property put passed as a named argument with this id, so
  // the one argument is also counted as the one named argument.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&argument, &named, 1, 1};
  (void)object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
  return 0;
}

duk_ret_t Focus(duk_context *context) {
  PageOf(context).Focus(ElementAt(context, 0));
  return 0;
}

duk_ret_t Blur(duk_context *context) {
  PageModel &page = PageOf(context);
  // Only the element that holds the focus may give it up; otherwise blurring one control would
  // take the focus from another.
  if (page.Focused() == ElementAt(context, 0)) page.Blur();
  return 0;
}

duk_ret_t Click(duk_context *context) {
  PageOf(context).Activate(ElementAt(context, 0));
  return 0;
}

duk_ret_t Focused(duk_context *context) {
  duk_push_int(context, PageOf(context).Focused());
  return 1;
}

duk_ret_t Rect(duk_context *context) {
  const engine::Rect box = PageOf(context).BoxOf(ElementAt(context, 0));
  // The order left, top, right, bottom is fixed, since the caller gets a bare array and can tell
  // the sides by position only.
  const duk_int_t sides[] = {box.left, box.top, box.right, box.bottom};
  duk_push_array(context);
  for (duk_uarridx_t i = 0; i < 4; ++i) {
    duk_push_int(context, sides[i]);
    duk_put_prop_index(context, -2, i);
  }
  return 1;
}

duk_ret_t Title(duk_context *context) {
  PushText(context, TreeOf(context).title);
  return 1;
}

// alert (0), confirm (1), prompt (2): the page's dialog, and the test's answer.
duk_ret_t Dialog(duk_context *context) {
  PageScripts &scripts = ScriptsOf(context);
  const int kind = duk_require_int(context, 0);
  static constexpr DialogKind kKinds[] = {DialogKind::kAlert, DialogKind::kConfirm, DialogKind::kPrompt};
  // Must come before kKinds is indexed, which has entries for 0 to 2 only.
  if (kind < 0 || kind > 2) return 0;
  scripts.Page().OpenDialog(kKinds[kind], TextAt(context, 1), TextAt(context, 2));
  // If no dialog is open after the call there is no answer to wait for, and suspending here would
  // leave the script waiting for a Resume.
  if (!scripts.Page().Dialogs().IsOpen()) return 0;
  // The error unwinds the script, so that its task ends and the strand's thread can be joined.
  if (!scripts.WaitForDialog()) (void)duk_error(context, DUK_ERR_ERROR, "the page is closing");
  const DialogOutcome *outcome = scripts.Page().Dialogs().LastOutcome();
  // No recorded outcome counts as dismissed: confirm then answers false and prompt null, while
  // alert answers undefined in either case.
  const bool accepted = outcome && outcome->accepted;
  if (kind == 1) {
    duk_push_boolean(context, accepted);
  } else if (kind == 2) {
    if (accepted)
      PushText(context, outcome->value);
    else
      duk_push_null(context);
  } else {
    return 0;
  }
  return 1;
}

duk_ret_t Timer(duk_context *context) {
  // The upper bound keeps the conversion to unsigned in range: 5e9 becomes 1000000000. Fractions
  // are cut off, so 2.7 becomes 2.
  const double delay = duk_require_number(context, 0);
  duk_push_int(context,
               ScriptsOf(context).StartTimer(delay > 1e9 ? 1000000000u : static_cast<unsigned>(delay),
                                             duk_to_boolean(context, 1)));
  return 1;
}

duk_ret_t Address(duk_context *context) {
  PushText(context, ScriptsOf(context).Address());
  return 1;
}

duk_ret_t Navigate(duk_context *context) {
  PageOf(context).Navigate(TextAt(context, 0));
  return 0;
}

duk_ret_t Report(duk_context *context) {
  // Index 0 is the native's own first argument, the caught error, where the calls from C++ pass -1
  // for the top of the stack.
  ScriptsOf(context).Report(0);
  return 0;
}

struct Native {
  const char *name;
  duk_c_function function;
  // duktape fills missing arguments with undefined and drops surplus ones, so a native can rely on
  // the indexes 0 to arguments - 1 and must not read past them.
  duk_idx_t arguments;
};

// The names are what the prelude calls the natives by, and each count must cover the highest index
// its function reads.
constexpr Native kNatives[] = {
    {"tag", Tag, 1},
    {"parent", Parent, 1},
    {"children", Children, 1},
    {"connected", Connected, 1},
    {"attr", Attr, 2},
    {"attrNames", AttrNames, 1},
    {"setAttr", SetAttr, 3},
    {"removeAttr", RemoveAttr, 2},
    {"text", Text, 1},
    {"innerText", InnerTextOf, 1},
    {"setText", SetText, 2},
    {"html", Html, 1},
    {"setHtml", SetHtml, 2},
    {"create", Create, 1},
    {"createText", CreateTextNode, 1},
    {"insert", Insert, 3},
    {"detach", Detach, 1},
    {"query", Query, 2},
    {"byId", ById, 1},
    {"get", Get, 2},
    {"set", Set, 3},
    {"focus", Focus, 1},
    {"blur", Blur, 1},
    {"click", Click, 1},
    {"focused", Focused, 0},
    {"rect", Rect, 1},
    {"title", Title, 0},
    {"dialog", Dialog, 3},
    {"timer", Timer, 2},
    {"address", Address, 0},
    {"navigate", Navigate, 1},
    {"report", Report, 1},
};

}  // namespace

// The value on the stack is itself replaced by its string, so test its type before calling this,
// as Set does. A conversion that throws yields the error's text instead of unwinding, and a
// missing argument becomes the text "undefined".
WString TextAt(duk_context *context, duk_idx_t index) {
  return qx::com::FromUtf8(duk_safe_to_string(context, index));
}

void PushText(duk_context *context, qx::com::WStringView text) {
  const std::string utf8 = qx::com::ToUtf8(text);
  // The length is given, so text with a zero character inside is not cut short.
  duk_push_lstring(context, utf8.data(), utf8.size());
}

void PushPageNatives(duk_context *context, PageScripts &scripts) {
  duk_push_heap_stash(context);
  duk_push_pointer(context, &scripts);
  duk_put_prop_string(context, -2, kScriptsKey);
  duk_pop(context);
  // A bare object has no prototype, so looking up a name that is not in the table finds nothing
  // inherited. It stays on the stack for the caller.
  duk_push_bare_object(context);
  for (const Native &native : kNatives) {
    duk_push_c_function(context, native.function, native.arguments);
    duk_put_prop_string(context, -2, native.name);
  }
}

PageScripts &ScriptsOf(duk_context *context) {
  duk_push_heap_stash(context);
  duk_get_prop_string(context, -1, kScriptsKey);
  auto *scripts = static_cast<PageScripts *>(duk_get_pointer(context, -1));
  // Both pushed values are taken off again, so the callers' stack positions still hold afterwards.
  duk_pop_2(context);
  return *scripts;
}

}  // namespace qx::host::engine::builtin
