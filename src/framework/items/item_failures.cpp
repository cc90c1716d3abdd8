/*
 * Builds the exceptions for item lookups and returns them, leaving the throw to the caller. The
 * two not-found failures share one sentence and one count line; a caption is quoted and can be
 * followed by the items searched.
 */
#include "framework/items/item_failures.h"

#include <utility>

#include "framework/text/number_text.h"

namespace qxOpenAppHook {
namespace {

using qx::com::WString;
using qx::com::WStringView;

// The identifier goes in as given, so quotes are up to the caller: 'ab' in a "listbox" reads "The
// listbox item 'ab' not found."
WString NotFoundMessage(WStringView kindName, WStringView identifier) {
  WString message = OLESTR("The ");
  message.append(kindName);
  message += OLESTR(" item ");
  message.append(identifier);
  message += OLESTR(" not found.");
  return message;
}

WString TotalNumberOfItems(LONG count) {
  WString details = OLESTR("Total number of items: ");
  AppendDecimal(details, count);
  details += OLESTR(".");
  return details;
}

}  // namespace

CqxInvokeException InvalidItemIdentifier() {
  return CqxInvokeException(
      OLESTR("Invalid item identifier."),
      OLESTR("The parameter must contain the item\u2019s index (an integer, from 0) or its caption (a "
             "string).\nThe caption can contain the asterisk (*) or question mark (?) wildcards."),
      ekError);
}

CqxInvokeException IndexNotFound(WStringView kindName, WStringView index, LONG count) {
  return CqxInvokeException(NotFoundMessage(kindName, index), TotalNumberOfItems(count), ekError);
}

CqxInvokeException CaptionNotFound(WStringView kindName, WStringView caption, LONG count,
                                   WStringView listedItems) {
  WString quoted = OLESTR("'");
  quoted.append(caption);
  quoted += OLESTR("'");
  WString details = TotalNumberOfItems(count);
  // Without items the list is empty, and the line would read "Items: .".
  if (count != 0) {
    details += OLESTR("\r\nItems: ");
    details.append(listedItems);
    details += OLESTR(".");
  }
  return CqxInvokeException(NotFoundMessage(kindName, quoted), std::move(details), ekError);
}

// ParseItemList raises this for a lone integer too, before its digits could be read as a caption.
CqxInvokeException InvalidItemList() {
  return CqxInvokeException(
      OLESTR("Invalid item list."),
      OLESTR("The following formats are supported:\r\n1. A string of item names to select separated by the "
             "value of the wListSeparator property.\r\n2. An array of item names or indexes."),
      ekError);
}

}  // namespace qxOpenAppHook
