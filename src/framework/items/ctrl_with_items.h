// The items of a combo box or list box as scripts name them: an index from 0,
// an index in bracket form "[3]", or a caption pattern with "*" and "?"; item
// lists for multiple selection. The control supplies its items, this class
// the rules. Failures are thrown as CqxInvokeException of kind 3.
#pragma once
#include <oaidl.h>

#include <optional>
#include <utility>
#include <vector>

#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qxOpenAppHook {

class CqxCtrlWithItems {
 public:
  // Declared first and in this order: the controls' slot order.
  virtual void GetItemText(qx::com::WString &text, LONG index) = 0;
  virtual LONG GetItemCount() = 0;
  // How messages name an item's owner: "combo box", "listbox"; "control" here.
  virtual void GetItemKindName(qx::com::WString &name);

  virtual ~CqxCtrlWithItems() = default;

  const qx::com::WString &ListSeparator() const noexcept { return listSeparator_; }
  void SetListSeparator(qx::com::WString separator) { listSeparator_ = std::move(separator); }

  // The index the identifier names. identifierText is what log messages
  // show: the decimal index, or the matched item's own text as "'%s'".
  LONG FindItem(const VARIANT &identifier, qx::com::WString &identifierText);
  LONG CheckIndex(LONG index, qx::com::WString &identifierText);
  // The indexes named by the elements of a one-dimensional array of
  // automation values (held directly or by reference), in array order;
  // nothing when the value is no such array or an element cannot be read.
  std::optional<std::vector<LONG>> FindItems(const VARIANT &array);
  // An array, a script array ("length" and "0" to "n-1") or a text cut at the
  // list separator; duplicates stay, in the order given.
  std::vector<LONG> ParseItemList(const VARIANT &value);

  // Every item's text in index order, joined by the list separator.
  qx::com::WString GetAllItemsText();
  // The value under which a script records the item: its caption when that
  // names this item again on playback, otherwise its index.
  qx::com::Variant GetItemIdentifier(LONG index);
  // The caption, or "[%d]" when the item is recorded by index or its caption
  // holds a square bracket.
  qx::com::WString GetItemIdentifierText(LONG index);

 protected:
  CqxCtrlWithItems();
  CqxCtrlWithItems(const CqxCtrlWithItems &) = default;
  CqxCtrlWithItems &operator=(const CqxCtrlWithItems &) = default;

 private:
  qx::com::WString KindName();
  LONG CheckIndexWithin(LONG index, LONG count, qx::com::WString &identifierText);
  LONG FindItemByText(qx::com::WStringView text, LONG count, qx::com::WString &identifierText);
  LONG FindCaption(qx::com::WStringView caption, LONG count, qx::com::WString &identifierText);
  std::vector<LONG> FindScriptArrayItems(IDispatch *scriptArray);
  std::vector<LONG> FindListedItems(qx::com::WStringView list);

  qx::com::WString listSeparator_;
};

}  // namespace qxOpenAppHook
