#include "host/recording/control_statements.h"

#include <new>
#include <optional>

#include "host/recording/control_event_properties.h"
#include "host/recording/item_identifier.h"
#include "qxcom/bstr.h"
#include "qxcom/result.h"
#include "qxidentifiers.h"

namespace qx::host {
namespace {

using namespace qx::contract::recorder;
using qx::com::Bstr;
using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;

// The separator of the item lists the library's list boxes read.
constexpr const OLECHAR *kListSeparator = OLESTR(";");

struct Made {
  const OLECHAR *method;
  const OLECHAR *description;
  std::vector<Variant> parameters;
};

std::optional<Variant> Property(IqxRecordedItems *items, const GUID &id) {
  Variant value;
  if (items->GetItemProperty(id, value.Out()) != S_OK) return std::nullopt;
  return value;
}

bool IsTrue(IqxRecordedItems *items, const GUID &id) {
  const std::optional<Variant> value = Property(items, id);
  return value && value->vt == VT_BOOL && value->boolVal != VARIANT_FALSE;
}

std::optional<LONG> Index(IqxRecordedItems *items) {
  const std::optional<Variant> value = Property(items, kItemIndex);
  if (!value || value->vt != VT_I4) return std::nullopt;
  return value->lVal;
}

std::vector<WString> Texts(IqxRecordedItems *items) {
  const std::optional<Variant> value = Property(items, kItemTexts);
  return value ? TextsOf(*value) : std::vector<WString>();
}

std::optional<Made> TextEdit(IqxRecordedItems *items) {
  std::optional<Variant> text = Property(items, kKind4Copy);
  if (!text) text = Property(items, kKind4Source);
  if (!text || text->vt != VT_BSTR) return std::nullopt;
  return Made{OLESTR("SetText"), OLESTR("Enters '%p1' into the '%n' text box."), {*text}};
}

std::optional<Made> ListBoxChoice(IqxRecordedItems *items) {
  // A Control-press that follows says where the selection ends.
  if (IsTrue(items, kSelectionGoesOn)) return std::nullopt;
  const std::vector<WString> texts = Texts(items);
  const std::optional<LONG> index = Index(items);
  if (!index || *index < 0 || static_cast<size_t>(*index) >= texts.size()) return std::nullopt;
  if (!IsTrue(items, kMultipleSelection))
    return Made{OLESTR("SelectItem"),
                OLESTR("Selects the '%p1' item of the '%n' list box."),
                {RecordedItemIdentifier(texts, *index), Variant::Bool(true)}};
  const std::optional<Variant> selection = Property(items, kSelectionAfter);
  WString list;
  for (LONG selected : selection ? IndexesOf(*selection) : std::vector<LONG>()) {
    if (selected < 0 || static_cast<size_t>(selected) >= texts.size()) return std::nullopt;
    if (!list.empty()) list += kListSeparator;
    list += RecordedListPiece(texts, selected, kListSeparator);
  }
  return Made{OLESTR("MultiSelect"),
              OLESTR("Selects the '%p1' items of the '%n' list box."),
              {Variant::Text(list.c_str())}};
}

std::optional<Made> ComboBoxChoice(IqxRecordedItems *items) {
  const std::vector<WString> texts = Texts(items);
  const std::optional<LONG> index = Index(items);
  // An opening press paired with no choice chose nothing.
  if (!index || *index < 0 || static_cast<size_t>(*index) >= texts.size()) return std::nullopt;
  return Made{OLESTR("SelectItem"),
              OLESTR("Selects the '%p1' item of the '%n' combo box."),
              {RecordedItemIdentifier(texts, *index)}};
}

std::optional<Made> StatementOf(const GUID &type, IqxRecordedItems *items) {
  if (type == kKind1Item) return Made{OLESTR("ClickButton"), OLESTR("Clicks the '%n' button."), {}};
  if (type == kKind2Item) return Made{OLESTR("ClickButton"), OLESTR("Clicks the '%n' radio button."), {}};
  if (type == kKind4Item) return TextEdit(items);
  if (type == kKind5MouseItem || type == kKind5OtherItem) return ListBoxChoice(items);
  if (type == kKind6Item) return ComboBoxChoice(items);
  return std::nullopt;  // the library's own, or none of the controls'
}

HRESULT Hand(IqxStatementFactory *factory, IqxRecordedItems *items, const Made &made) {
  ComPtr<IUnknown> object;
  QX_RETURN_IF_FAILED(items->GetItemObject(object.ReleaseAndGetAddressOf()));
  if (!object) return S_FALSE;
  ComPtr<IqxStatement> statement;
  QX_RETURN_IF_FAILED(factory->CreateStatement(statement.ReleaseAndGetAddressOf()));
  QX_RETURN_IF_FAILED(statement->SetMethodName(Bstr(made.method).Get()));
  QX_RETURN_IF_FAILED(statement->SetDescription(Bstr(made.description).Get()));
  for (const Variant &parameter : made.parameters) QX_RETURN_IF_FAILED(statement->AddParameter(parameter));
  QX_RETURN_IF_FAILED(statement->SetObject(object.Get()));
  return factory->AcceptStatement(statement.Get());
}

}  // namespace

HRESULT ControlStatements::GenerateStatements(IqxStatementFactory *factory, IqxRecordedItems *items) {
  if (!factory || !items) return E_POINTER;
  VARIANT_BOOL moved = VARIANT_FALSE;
  while (SUCCEEDED(items->MoveNext(&moved)) && moved) {
    GUID type{};
    if (FAILED(items->GetItemType(&type))) continue;
    try {
      if (const std::optional<Made> made = StatementOf(type, items)) (void)Hand(factory, items, *made);
    } catch (const std::bad_alloc &) {
      return E_OUTOFMEMORY;
    } catch (...) {
      return E_FAIL;
    }
  }
  return S_OK;
}

}  // namespace qx::host
