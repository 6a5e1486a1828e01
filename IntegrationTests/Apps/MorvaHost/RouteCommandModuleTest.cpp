// The host's route is the routing module's: the length MorvaHost route prints for the shortest car route between
// two Monaco streets is that of the route the module computes in this process for the same ends, which the
// module's reference checks hold to the plain Dijkstra and to pgRouting (Tests/Routing/Reference).
#include "Apps/MorvaHost/HostRun.h"
#include "MorvaHost/RouteEnds.h"
#include "Routing/Reference/ModuleRoutes.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"
#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Patterns/Patterns.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <memory>
#include <optional>
#include <string>

namespace
{
// The engine's routing module, whose road locator binds the requests through its search module.
class RouteCommandModuleTest : public MorvaTest::MonacoEngineFixture
{
protected:
    RouteCommandModuleTest() : MonacoEngineFixture({.modules = {Context::EModule::Routing}}) {}

    void SetUp() override
    {
        MorvaTest::MonacoEngineFixture::SetUp();
        m_module.emplace(m_engine->Routing());
    }
    void TearDown() override
    {
        m_module.reset();
        MorvaTest::MonacoEngineFixture::TearDown();
    }

    Routing::CComputeRequest RequestFor(const std::string& text) const
    {
        const MorvaHost::RouteEnd end = MorvaHost::FindRouteEnd(
            Search(), m_manager->GetMap(Library::CIso("mco"))->GetMapRectangle().GetCenter(), text);
        return Routing::CComputeRequest::CreateFromPosition(end.position, Routing::CarBasic, Routing::Exact);
    }

    std::optional<RoutingTest::ModuleRoutes> m_module;
};

TEST_F(RouteCommandModuleTest, TheHostsShortestRouteIsTheModulesForTheSameEnds)
{
    const std::string from = "Boulevard Albert 1er";
    const std::string to = "Avenue de la Costa";
    Routing::CRoutingSettings settings(/*useDefaults=*/true);
    settings.m_eService = Routing::Offline;
    settings.m_eRouteComputeType = Routing::Shortest;
    settings.m_bComputeAlternatives = false;
    const RoutingTest::ModuleRoutes::Outcome outcome = m_module->Compute({RequestFor(from), RequestFor(to)}, settings);
    ASSERT_TRUE(outcome.route) << outcome.result;

    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty());
    const AppsTest::HostRun run = AppsTest::RunHost(data, {"route", from, to, "shortest"});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    const std::vector<MorvaTest::MatchGroups> printed =
        MorvaTest::MatchesIn(run.output, "\nroute: ([0-9]+) m \\([^)]*\\), ([0-9]+\\.[0-9]) s ");
    ASSERT_FALSE(printed.empty()) << run.output;
    EXPECT_NEAR(std::stod(printed[0][1]), outcome.route->Length(), 0.5);
    EXPECT_NEAR(std::stod(printed[0][2]), outcome.route->Duration(), 0.05);
}
}  // namespace
