// The "Tested object:" paragraph that log entries add to their additional
// text, naming the object by its own syntax and, in parentheses, its full path.
#pragma once
#include "qxcom/wstring.h"

namespace qxOpenAppHook {

// Nothing is added when both texts are empty.
void AppendTestedObject(qx::com::WString &additionalText, bool html, const qx::com::WString &ownSyntax,
                        const qx::com::WString &fullSyntax);

}  // namespace qxOpenAppHook
