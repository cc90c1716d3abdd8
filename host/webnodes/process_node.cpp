/*
 * Builds the tree node that stands for a browser process: it makes the version object, adds a
 * top-level node under the process's configured name, then attaches the version and the process
 * object to it.
 */
#include "host/webnodes/process_node.h"

#include <new>

#include "host/webnodes/node_keys.h"
#include "qxcom/utf8.h"

namespace qx::host::webnodes {

Node &AddBrowserProcessNode(Host &host, ProcessObject &process, const VersionNumber &version) {
  const std::string &name = process.Setup().name;
  auto fileVersion = qx::com::MakeObject<FileVersion>(host.Recorder(), name, version);
  // Checked before AddNode, so running out of memory here leaves no half-built node in the tree.
  if (!fileVersion) throw std::bad_alloc();
  Node &node = host.AddNode({.name = name,
                             .key = NodeKeys().Key(NodeKind::kProcess),
                             .type = kTopLevelNodeType,
                             .step = SyntaxStep{OLESTR("Browser"), {qx::com::FromUtf8(name)}}});
  node.SetFileVersion(fileVersion);
  node.AddExtension(__uuidof(IqxProcess), qx::com::ComPtr<IUnknown>(static_cast<IqxProcess *>(&process)));
  return node;
}

}  // namespace qx::host::webnodes
