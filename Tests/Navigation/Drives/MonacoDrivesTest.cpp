#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

// Drives on the built Monaco through the whole engine, on the virtual clock, each against its golden log.
namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;

const Library::LONGPOSITION kCasino(742790, 4373960);
const Library::LONGPOSITION kStadium(741600, 4372800);

using MonacoDrivesTest = NavigationTest::MonacoDrives;

// The place the share of the route's length along it.
Library::LONGPOSITION Along(const std::shared_ptr<Routing::IRoute>& route, double share)
{
    Routing::CRouteTrace trace(route, 0, 0);
    trace.ResetToStart();
    trace.MoveByDist(route->Length() * share, false);
    return trace.GetPosition(false).l();
}

TEST_F(MonacoDrivesTest, OnTheRouteToItsFinish)
{
    CDriveRun run({});
    const auto route = run.ComputeRoute({kCasino, kStadium});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}});
    const std::string log = run.Drive(driver);
    const std::vector<std::string> kinds = run.Log().Kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "finish"), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "recompute"), 0);
    EXPECT_TRUE(MorvaTest::MatchesGolden(log, NavigationTest::Golden("MonacoOnRoute")));
}

// The same drive with two waypoints on its way: each passed once, the finish reached, never off the route. At a
// quarter and a half the third part crosses a road end a hair before which the route's heading once pointed back;
// at a third and two thirds the second waypoint lies in the Tunnel Aureglia, where the source's fixes are published
// unsnapped.
TEST_F(MonacoDrivesTest, AThreePartRouteToItsFinish)
{
    const struct
    {
        double first;
        double second;
        std::optional<std::string> golden;
    } cases[] = {{0.25, 0.5, std::nullopt}, {1.0 / 3.0, 2.0 / 3.0, "MonacoThreeParts"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.second);
        CDriveRun run({});
        const auto direct = run.ComputeRoute({kCasino, kStadium});
        ASSERT_NE(direct, nullptr) << run.Log().Text();
        const auto route = run.ComputeRoute({kCasino, Along(direct, c.first), Along(direct, c.second), kStadium});
        ASSERT_NE(route, nullptr) << run.Log().Text();
        run.Navigate(route);
        CRouteDriver driver({{route, std::nullopt}});
        const std::string log = run.Drive(driver);
        NavigationTest::ExpectTwoWaypointsAndTheFinish(run.Log());
        EXPECT_EQ(log.find(" off"), std::string::npos);
        if (c.golden)
            EXPECT_TRUE(MorvaTest::MatchesGolden(log, NavigationTest::Golden(*c.golden)));
    }
}
}  // namespace
