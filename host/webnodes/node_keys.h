// Keys and types of the nodes of browsers. A key names one thing of one
// page's nodes (its window, its page, an element, the dialog and its text
// boxes) and stays the same when the nodes are built again, so a test
// object keeps finding its element; two page-node sets never share keys.
#pragma once
#include <windows.h>

#include "host/engine/element_id.h"

namespace qx::host::webnodes {

enum class NodeKind : WORD { kProcess = 1, kWindow, kPage, kElement, kDialog, kDialogTextBox };

// Node types: a process node is a top-level node (qxidentifiers.h); these
// are the others.
// {5FE9D928-E4C4-4775-87D7-141C988C6B14}
inline constexpr GUID kBrowserWindowNodeType = {
    0x5FE9D928, 0xE4C4, 0x4775, {0x87, 0xD7, 0x14, 0x1C, 0x98, 0x8C, 0x6B, 0x14}};
// {A8D61E13-4650-419E-B7E5-18125D995426}
inline constexpr GUID kPageNodeType = {
    0xA8D61E13, 0x4650, 0x419E, {0xB7, 0xE5, 0x18, 0x12, 0x5D, 0x99, 0x54, 0x26}};
// {3E6BF706-C70D-4A2F-9303-6C1C380EC6E8}
inline constexpr GUID kElementNodeType = {
    0x3E6BF706, 0xC70D, 0x4A2F, {0x93, 0x03, 0x6C, 0x1C, 0x38, 0x0E, 0xC6, 0xE8}};
// {ABC0088E-00F9-4ECE-88E6-894C54E2E104}
inline constexpr GUID kDialogNodeType = {
    0xABC0088E, 0x00F9, 0x4ECE, {0x88, 0xE6, 0x89, 0x4C, 0x54, 0xE2, 0xE1, 0x04}};
// {1BEF2C04-4AE9-4CDB-A1CC-0342AB7756DF}
inline constexpr GUID kDialogTextBoxNodeType = {
    0x1BEF2C04, 0x4AE9, 0x4CDB, {0xA1, 0xCC, 0x03, 0x42, 0xAB, 0x77, 0x56, 0xDF}};

class NodeKeys {
 public:
  // A new set of keys, none shared with another set of this process.
  NodeKeys();
  // `index` tells apart things of one kind: an element's id, a text box's
  // place in its dialog.
  GUID Key(NodeKind kind, engine::ElementId index = 0) const;

 private:
  DWORD serial_;
};

}  // namespace qx::host::webnodes
