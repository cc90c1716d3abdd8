/*
 * Serves the recorder in two passes. AnalyzeEvents walks the events and gives those with a control
 * kind, along with their predecessor, to the kind handlers, which add items through the same
 * cursor. GenerateStatements walks recorded items and makes statements of link and check box
 * clicks; other item types are passed over. A failure on a single event or item does not stop the
 * walk, and both methods return S_OK when the cursor ends.
 */
#include "recording/web_controls_analyzer.h"

#include <oleauto.h>

#include "qxcom/bstr.h"
#include "qxcom/result.h"
#include "qxcom/variant.h"
#include "recording/kind_handlers.h"
#include "recording/recorded_event.h"
#include "recording/recording_identifiers.h"

namespace qxOpenApps {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using namespace recording;

// A failed move counts as the end, so a broken cursor cannot keep the loops running.
template <typename Cursor>
bool Advance(Cursor *cursor) {
  VARIANT_BOOL moved = VARIANT_FALSE;
  return SUCCEEDED(cursor->MoveNext(&moved)) && moved;
}

// The recorded check box state is 0 when the click checked the box; an item
// without the state reads as 0.
bool ChecksTheBox(IqxRecordedItems *items) {
  Variant state, number;
  // Clearing leaves an empty variant, which converts to 0 and so reads as checked; a stored 1
  // gives false.
  if (items->GetItemProperty(kCheckBoxState, state.Out()) != S_OK) state.Clear();
  return SUCCEEDED(VariantChangeType(number.Out(), &state, 0, VT_I4)) && number.lVal == 0;
}

// An item without an object still gets its statement, with a null object set. The factory accepts
// the statement in the last step, so a failure before that leaves nothing accepted.
HRESULT MakeStatement(IqxStatementFactory *factory, IqxRecordedItems *items, const OLECHAR *method,
                      const OLECHAR *description, const VARIANT *parameter) {
  ComPtr<IqxStatement> statement;
  QX_RETURN_IF_FAILED(factory->CreateStatement(statement.ReleaseAndGetAddressOf()));
  if (!statement) return E_POINTER;
  ComPtr<IUnknown> object;
  if (FAILED(items->GetItemObject(object.ReleaseAndGetAddressOf()))) object.Reset();
  QX_RETURN_IF_FAILED(statement->SetMethodName(qx::com::Bstr(method).Get()));
  QX_RETURN_IF_FAILED(statement->SetDescription(qx::com::Bstr(description).Get()));
  if (parameter) QX_RETURN_IF_FAILED(statement->AddParameter(*parameter));
  QX_RETURN_IF_FAILED(statement->SetObject(object.Get()));
  return factory->AcceptStatement(statement.Get());
}

}  // namespace

HRESULT CqxWebControlsAnalyzer::AnalyzeEvents(IqxEventCursor *events) {
  QX_RETURN_E_POINTER_IF_NULL(events);
  ComPtr<IqxRecordedEvent> previous;
  while (Advance(events)) {
    ComPtr<IqxRecordedEvent> current;
    // An event that cannot be fetched leaves previous as it was, so its neighbours can still be
    // paired.
    if (FAILED(events->GetCurrent(current.ReleaseAndGetAddressOf())) || !current) continue;
    if (std::optional<LONG> kind = ControlKindOf(current.Get()))
      HandleEvent(*kind, events, current.Get(), previous.Get());
    VARIANT_BOOL ends = VARIANT_FALSE;
    const bool pairingEnds = SUCCEEDED(current->IsPairingEnd(&ends)) && ends;
    // Events without a control kind become the predecessor too. If B ends pairing in the sequence
    // A, B, C, then B is still handled with A before it, but C is handled with null.
    previous = pairingEnds ? nullptr : current;
  }
  return S_OK;
}

HRESULT CqxWebControlsAnalyzer::GenerateStatements(IqxStatementFactory *factory, IqxRecordedItems *items) {
  QX_RETURN_E_POINTER_IF_NULL(factory);
  QX_RETURN_E_POINTER_IF_NULL(items);
  while (Advance(items)) {
    GUID type = GUID_NULL;
    if (FAILED(items->GetItemType(&type))) continue;
    if (type == kLinkClickItem) {
      (void)MakeStatement(factory, items, OLESTR("Click"), OLESTR("Clicks the '%n' link."), nullptr);
    } else if (type == kCheckBoxClickItem) {
      const Variant checked = Variant::Bool(ChecksTheBox(items));
      (void)MakeStatement(factory, items, OLESTR("ClickChecked"),
                          OLESTR("Sets the state of the '%n' checkbox to %p1."), &checked);
    }
  }
  return S_OK;
}

}  // namespace qxOpenApps
