// Node building as the host runs it: each initialised plug-in that hands out
// node builders is asked for all of them (a plug-in without the factory, or
// an index it answers with E_NOTIMPL or another failure, gives none), and
// every builder is offered every element and dialog node; builders attach
// their test objects themselves.
#pragma once
#include <functional>
#include <vector>

#include "host/tree/node.h"
#include "qxcom/com_ptr.h"
#include "qxnodebuilder.h"

namespace qx::host::webnodes {

using Plugins = std::vector<qx::com::ComPtr<IrzBasePlugin>>;
// Where the host finds its initialised plug-ins, asked anew at each build
// (PluginLibrary::InitialisedPlugins).
using PluginSource = std::function<Plugins()>;
using NodeBuilders = std::vector<qx::com::ComPtr<IqxSysNodeBuilder>>;

NodeBuilders GatherNodeBuilders(const Plugins &plugins);
void OfferNode(const NodeBuilders &builders, Node &node);

}  // namespace qx::host::webnodes
