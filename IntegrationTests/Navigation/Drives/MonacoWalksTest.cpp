// Walks on the built Monaco through the whole engine, on the virtual clock: a walker who keeps to the route's own
// path stays on it to the end. Both ways between the port and the casino the route takes footways, which the
// matching of vehicles never snaps to, and a stair's zigzags of a few metres.
#include "Navigation/Drives/DriveFixtures.h"
#include "Routing/Support/MonacoPlaces.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;

using MonacoWalksTest = NavigationTest::MonacoDrives;

const Library::LONGPOSITION kPort(742300, 4373500);

// Mend: the footways the walker's route takes were no candidates of the matching, nor the walker's way between
// candidates, so the walker was off the route a hundred metres after the port and recomputed every 34 s; and a
// snapped step of a metre back on a stair's zigzag read as a U-turn.
TEST_F(MonacoWalksTest, AWalkerOnTheRoutesPathIsNeverOffItNorRecomputes)
{
    struct Walk
    {
        const char* name;
        Library::LONGPOSITION from;
        Library::LONGPOSITION to;
    };
    for (const Walk& walk :
         {Walk{"port to casino", kPort, RoutingTest::kCasino}, Walk{"casino to port", RoutingTest::kCasino, kPort}})
    {
        SCOPED_TRACE(walk.name);
        CDriveRun run({});
        const auto route = run.ComputeRoute({walk.from, walk.to}, Routing::Pedestrian);
        ASSERT_NE(route, nullptr) << run.Log().Text();
        run.Navigate(route);
        // At twice a walker's pace, as the walks of the instructions: the matching takes fixes from 4 km/h on.
        CRouteDriver driver({{route, std::nullopt}}, /*speedFactor=*/2.0);
        run.Drive(driver);
        EXPECT_EQ(NavigationTest::LinesOf(run.Log(), "recompute").size(), 0u);
        const std::vector<std::string> fixes = NavigationTest::LinesOf(run.Log(), "fix");
        ASSERT_GT(fixes.size(), 400u);
        size_t off = 0;
        for (const std::string& fix : fixes)
            off += fix.find(" route=R1 on ") == std::string::npos ? 1 : 0;
        EXPECT_EQ(off, 0u) << "fixes off the route of " << fixes.size();
        EXPECT_EQ(NavigationTest::LinesOf(run.Log(), "finish").size(), 1u);
    }
}
}  // namespace
