// The node of a browser process: a top-level node below the tree's root
// that answers its main file's version (the process-node interface) and
// keeps the host's process object as an extension under IqxProcess.
#pragma once
#include "host/host.h"
#include "host/processes/process_object.h"
#include "host/webnodes/file_version.h"

namespace qx::host::webnodes {

// Throws std::bad_alloc.
Node &AddBrowserProcessNode(Host &host, ProcessObject &process, const VersionNumber &version);

}  // namespace qx::host::webnodes
