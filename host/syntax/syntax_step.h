// One step of a path as a script writer sees it: a name and the arguments
// that pick the object, Browser("chrome") or Panel(0).
#pragma once
#include <windows.h>

#include <variant>
#include <vector>

#include "qxcom/wstring.h"

namespace qx::host {

using SyntaxArgument = std::variant<qx::com::WString, LONG>;

struct SyntaxStep {
  qx::com::WString name;
  std::vector<SyntaxArgument> arguments;
};

}  // namespace qx::host
