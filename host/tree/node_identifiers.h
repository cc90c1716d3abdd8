// Identifiers the host gives to node properties, node types and control
// extensions.
#pragma once
#include <windows.h>

#include "host_tree.h"

namespace qx::host {

// The node's own syntax object.
inline constexpr GUID kOwnSyntaxProperty = {
    0x92721F5A, 0xF0D6, 0x4300, {0x8D, 0x2E, 0x07, 0xDB, 0x96, 0xCC, 0x3B, 0xBC}};
// The node's step in the path from the root.
inline constexpr GUID kSyntaxElementProperty = {
    0xE38E283C, 0xD00E, 0x428E, {0xB1, 0x46, 0xC2, 0x55, 0x58, 0x47, 0xE7, 0x58}};
// Nodes directly below the root that find nodes by window.
inline constexpr GUID kTopLevelNodeType = {
    0x4A9F9237, 0xC1F7, 0x4B80, {0x95, 0x73, 0x84, 0x40, 0xD7, 0xB3, 0x7D, 0xC6}};
// The extensions under which a node keeps its control object; the first is
// the node-control interface's identifier.
inline const GUID &kPrimaryControlExtension = __uuidof(IqxNodeControl);
inline constexpr GUID kSecondaryControlExtension = {
    0x977F8F40, 0xC8A7, 0x11D4, {0x99, 0x8B, 0xF3, 0x5D, 0xA5, 0x07, 0x0C, 0x70}};

}  // namespace qx::host
