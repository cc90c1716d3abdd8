/*
 * Collects the plug-ins' node builders and runs them over a node, in plug-in order and by index
 * within a plug-in.
 */
#include "host/webnodes/node_builders.h"

namespace qx::host::webnodes {

NodeBuilders GatherNodeBuilders(const Plugins &plugins) {
  NodeBuilders builders;
  for (const auto &plugin : plugins) {
    auto factory = plugin.Query<IqxSysNodeBuilderFactory>();
    if (!factory) continue;
    const LONG count = factory->GetNodeBuilderCount();
    for (LONG index = 0; index < count; ++index) {
      qx::com::ComPtr<IqxSysNodeBuilder> builder;
      // A success that leaves no builder is skipped too, so OfferNode can call each entry without
      // a null check.
      if (SUCCEEDED(factory->GetNodeBuilder(index, builder.ReleaseAndGetAddressOf())) && builder)
        builders.push_back(std::move(builder));
    }
  }
  return builders;
}

void OfferNode(const NodeBuilders &builders, Node &node) {
  for (const auto &builder : builders) builder->BuildNode(static_cast<IqxNode *>(&node));
}

}  // namespace qx::host::webnodes
