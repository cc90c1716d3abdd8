// Identifiers the host gives to node properties, node types and control
// extensions.
#pragma once
#include <windows.h>

#include "host_tree.h"
#include "qxidentifiers.h"

namespace qx::host {

using qx::contract::kOwnSyntaxProperty;
using qx::contract::kSyntaxElementProperty;
using qx::contract::kTopLevelNodeType;
// The extensions under which a node keeps its control object; the first is
// the node-control interface's identifier.
inline const GUID &kPrimaryControlExtension = __uuidof(IqxNodeControl);
using qx::contract::kSecondaryControlExtension;

}  // namespace qx::host
