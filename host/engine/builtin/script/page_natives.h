// The natives the page's prelude builds its DOM from, over the page model:
// pushed as one object, which the prelude's closure keeps to itself.
#pragma once
#include <duktape.h>

#include "qxcom/wstring.h"

namespace qx::host::engine::builtin {

class PageScripts;

void PushPageNatives(duk_context *context, PageScripts &scripts);
PageScripts &ScriptsOf(duk_context *context);

// UTF-16 in and out of the heap.
qx::com::WString TextAt(duk_context *context, duk_idx_t index);
void PushText(duk_context *context, qx::com::WStringView text);

}  // namespace qx::host::engine::builtin
