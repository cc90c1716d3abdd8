// How the host gathers node builders from its plug-ins: every index of
// every factory, in plug-in order, a failed index (E_NOTIMPL, as a plug-in
// answers for a builder it does not have) giving none, a plug-in without a
// factory none at all.
#include <gmock/gmock.h>

#include "host/webnodes/node_builders.h"
#include "qxcom/module_lock.h"
#include "test_plugins.h"

namespace qx::host::testing {
namespace {

using qx::com::ComPtr;

TEST(NodeBuilders, EveryIndexOfEveryFactoryIsAskedAndFailuresGiveNone) {
  {
    auto without = qx::com::MakeObject<TestPlugin>(TestPluginSetup{.hasFactory = false, .builders = {S_OK}});
    auto refusing = qx::com::MakeObject<TestPlugin>(TestPluginSetup{.builders = {E_NOTIMPL, E_NOTIMPL}});
    auto mixed =
        qx::com::MakeObject<TestPlugin>(TestPluginSetup{.builders = {E_NOTIMPL, S_OK, E_FAIL, S_OK}});
    const webnodes::Plugins plugins = {without.Query<IrzBasePlugin>(), refusing.Query<IrzBasePlugin>(),
                                       mixed.Query<IrzBasePlugin>()};

    const webnodes::NodeBuilders builders = webnodes::GatherNodeBuilders(plugins);
    EXPECT_EQ(2u, builders.size());
    EXPECT_TRUE(without->Asked().empty());
    EXPECT_EQ((std::vector<LONG>{0, 1}), refusing->Asked()) << "asked on after E_NOTIMPL";
    EXPECT_EQ((std::vector<LONG>{0, 1, 2, 3}), mixed->Asked());
    EXPECT_NE(builders[0], builders[1]);
  }
  EXPECT_EQ(0, qx::com::ModuleLock::Count());
}

}  // namespace
}  // namespace qx::host::testing
