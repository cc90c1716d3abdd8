/*
 * Builds the dispatch objects of a scripted SELECT element on top of one shared ScriptedSelect.
 * The element hands out its options, bounds and document on request, and their members read or
 * change the model at the time of the call. Writes made through dispatch are noted in writes and
 * hit tests counted in probes, while the model's own methods change the selection without a note.
 * Tests can therefore prepare a state unseen and then check what the library did.
 */
#include "scripted_select.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using Arguments = LateBound::Arguments;

// Converts into a separate variant, so the caller's value keeps its type and a number may arrive
// in another form, such as the text "3".
LONG IntOf(const VARIANT &value) {
  Variant converted;
  (void)VariantChangeType(&converted, &value, 0, VT_I4);
  return converted.lVal;
}

bool BoolOf(const VARIANT &value) {
  Variant converted;
  (void)VariantChangeType(&converted, &value, 0, VT_BOOL);
  return converted.boolVal != VARIANT_FALSE;
}

// Answers with the value copied in here, fixed for the life of the object. Members that must
// follow the page read the model in a lambda of their own instead.
template <typename Value>
LateBound::Method Answer(Value value) {
  return [value](const Arguments &) { return Variant(value); };
}

ComPtr<LateBound> MakeOption(const std::shared_ptr<ScriptedSelect> &page, LONG index) {
  ComPtr<LateBound> option = MakeLateBound();
  // Points into the options vector, so an option object must not be used after options were added
  // or removed. An index outside the list makes at() throw.
  PageOption *model = &page->options.at(static_cast<size_t>(index));
  option->On(OLESTR("text"), [model](const Arguments &) { return Variant::Text(model->text.c_str()); })
      .On(OLESTR("disabled"), [model](const Arguments &) { return Variant::Bool(model->disabled); })
      .On(
          OLESTR("selected"), [model](const Arguments &) { return Variant::Bool(model->selected); },
          [page, model, index](const VARIANT &value) {
            // Changes this option alone and leaves the others as they are, unlike a write to
            // selectedIndex.
            model->selected = BoolOf(value);
            page->writes.push_back("selected " + std::to_string(index) +
                                   (model->selected ? "=true" : "=false"));
          })
      .On(OLESTR("index"), Answer(Variant::Int(index)))
      .On(OLESTR("tagName"), Answer(Variant::Text(OLESTR("OPTION"))));
  return option;
}

ComPtr<LateBound> MakeOptions(const std::shared_ptr<ScriptedSelect> &page) {
  ComPtr<LateBound> options = MakeLateBound();
  options
      ->On(OLESTR("length"),
           [page](const Arguments &) { return Variant::Int(static_cast<LONG>(page->options.size())); })
      .On(OLESTR("selectedIndex"), [page](const Arguments &) { return Variant::Int(page->SelectedIndex()); })
      .On(OLESTR("item"), [page](const Arguments &arguments) {
        // Makes a new object per call. Two requests for the same index give two objects over the
        // same PageOption.
        return ObjectValue(MakeOption(page, IntOf(arguments.at(0))));
      });
  return options;
}

// A snapshot: later changes of the page's box don't reach an object already handed out. The
// default box gives width 140 - 20 = 120 and height 180 - 100 = 80.
ComPtr<LateBound> MakeBounds(const RECT &box) {
  ComPtr<LateBound> bounds = MakeLateBound();
  bounds->On(OLESTR("left"), Answer(Variant::Int(box.left)))
      .On(OLESTR("top"), Answer(Variant::Int(box.top)))
      .On(OLESTR("right"), Answer(Variant::Int(box.right)))
      .On(OLESTR("bottom"), Answer(Variant::Int(box.bottom)))
      .On(OLESTR("width"), Answer(Variant::Int(box.right - box.left)))
      .On(OLESTR("height"), Answer(Variant::Int(box.bottom - box.top)));
  return bounds;
}

ComPtr<LateBound> MakeDocument(const std::shared_ptr<ScriptedSelect> &page, IDispatch *element) {
  ComPtr<LateBound> document = MakeLateBound();
  // The document outlives no call: it holds the element only by pointer.
  document->On(OLESTR("elementFromPoint"), [page, element](const Arguments &arguments) {
    // Counted before the point is examined, so probes that miss the element count as well.
    ++page->probes;
    const LONG x = IntOf(arguments.at(0)), y = IntOf(arguments.at(1));
    const RECT &box = page->box;
    // Left and top belong to the element, right and bottom don't. A point outside gets a null
    // dispatch value, as elementFromPoint gives null where there is no element.
    if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return Variant::Dispatch(nullptr);
    if (std::optional<LONG> option = page->OptionAt(x - box.left, y - box.top))
      return ObjectValue(MakeOption(page, *option));
    // Inside the box but below the last option, the hit is the SELECT itself. Three options fill
    // 48 of the 80 pixels, so y from 148 to 179 ends here.
    return Variant::Dispatch(element);
  });
  return document;
}

}  // namespace

std::shared_ptr<ScriptedSelect> ScriptedSelect::WithItems(std::initializer_list<const OLECHAR *> texts) {
  auto page = std::make_shared<ScriptedSelect>();
  for (const OLECHAR *text : texts) page->options.push_back({text});
  return page;
}

// Selects exactly the given indexes, whether or not the list allows several.
void ScriptedSelect::Select(std::initializer_list<LONG> indexes) {
  for (PageOption &option : options) option.selected = false;
  for (LONG index : indexes) options.at(static_cast<size_t>(index)).selected = true;
}

std::vector<LONG> ScriptedSelect::SelectedIndexes() const {
  std::vector<LONG> selected;
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i].selected) selected.push_back(static_cast<LONG>(i));
  return selected;
}

LONG ScriptedSelect::SelectedIndex() const {
  const std::vector<LONG> selected = SelectedIndexes();
  // The first selected option, or -1 when there is none.
  return selected.empty() ? -1 : selected.front();
}

void ScriptedSelect::SetSelectedIndex(LONG index) {
  // An index that matches no option, such as -1, leaves nothing selected.
  for (size_t i = 0; i < options.size(); ++i) options[i].selected = static_cast<LONG>(i) == index;
}

std::optional<LONG> ScriptedSelect::OptionAt(LONG x, LONG y) const {
  if (x < 0 || x >= box.right - box.left || y < 0 || y >= box.bottom - box.top) return std::nullopt;
  // Turns the visible row into a row of the whole list. With scrollTop 320, y = 16 gives 336 / 16
  // = 21; past the last option there is no hit.
  const LONG index = (y + scrollTop) / itemHeight;
  if (index >= static_cast<LONG>(options.size())) return std::nullopt;
  return index;
}

void ScriptedSelect::ApplyClick(LONG index, LONG shift) {
  PageOption &option = options.at(static_cast<size_t>(index));
  // Without multiple the Control bit is ignored and the click selects the option alone.
  if (multiple && (shift & 0x4000)) {
    option.selected = !option.selected;
  } else {
    SetSelectedIndex(index);
  }
}

ComPtr<LateBound> MakeSelectElement(const std::shared_ptr<ScriptedSelect> &page) {
  ComPtr<LateBound> element = MakeLateBound();
  // A plain pointer, since a counted one kept in the element's own member would form a cycle and
  // the element would never be released.
  IDispatch *self = element.Get();
  element->On(OLESTR("options"), [page](const Arguments &) { return ObjectValue(MakeOptions(page)); })
      .On(OLESTR("multiple"), [page](const Arguments &) { return Variant::Bool(page->multiple); })
      .On(
          OLESTR("selectedIndex"), [page](const Arguments &) { return Variant::Int(page->SelectedIndex()); },
          [page](const VARIANT &value) {
            page->SetSelectedIndex(IntOf(value));
            // Notes the value asked for, even if no option has that index.
            page->writes.push_back("selectedIndex=" + std::to_string(IntOf(value)));
          })
      .On(
          OLESTR("scrollTop"), [page](const Arguments &) { return Variant::Int(page->scrollTop); },
          [page](const VARIANT &value) {
            page->scrollTop = IntOf(value);
            page->writes.push_back("scrollTop=" + std::to_string(page->scrollTop));
          })
      .On(OLESTR("focus"),
          [page](const Arguments &) {
            page->writes.push_back("focus");
            return Variant();
          })
      .On(OLESTR("tagName"), Answer(Variant::Text(OLESTR("SELECT"))))
      .On(OLESTR("getBoundingClientRect"),
          [page](const Arguments &) { return ObjectValue(MakeBounds(page->box)); })
      .On(OLESTR("ownerDocument"),
          [page, self](const Arguments &) { return ObjectValue(MakeDocument(page, self)); });
  return element;
}

}  // namespace qxOpenAppHook::testing
