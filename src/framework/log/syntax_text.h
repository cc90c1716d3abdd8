// A test object's two syntax forms rendered as text under the host's current
// rendering scheme, for the log.
#pragma once
#include "qxcontrolbase.h"
#include "qxcom/wstring.h"

namespace qxOpenAppHook {

struct SyntaxTexts {
  qx::com::WString full;
  qx::com::WString own;
};

// Empty texts for whatever cannot be rendered.
SyntaxTexts RenderSyntaxTexts(IqxControlSyntax *object);

}  // namespace qxOpenAppHook
