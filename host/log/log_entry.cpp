/*
 * Renders the entry's stored variants as text on each call; nothing is cached.
 */
#include "host/log/log_entry.h"

#include "host/text/variant_text.h"

namespace qx::host {

qx::com::WString LogEntry::Text() const { return VariantText(text); }
qx::com::WString LogEntry::AdditionalText() const { return VariantText(additionalText); }

}  // namespace qx::host
