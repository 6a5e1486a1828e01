#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include <gtest/gtest.h>

#include <string>

// CG-2 through Encamp on the built Andorra: two one-way carriageways a few metres apart for 400 m, the southbound one
// west of the northbound one. Navigation follows a route north while the vehicle drives south on the other
// carriageway.
//
//   vehicle (CG-2 south)   | ^   route (CG-2 north)         N
//                          | |                              ^
//                          v |
//                           Y    42.5423, 1.5915
//                           |
namespace
{
using NavigationTest::LinesOf;
using NavigationTest::TimeOf;

const Library::LONGPOSITION kSouthboundNorth(159120, 4255010);
const Library::LONGPOSITION kSouthboundSouth(159200, 4254050);
const Library::LONGPOSITION kNorthboundSouth(159220, 4254100);
const Library::LONGPOSITION kNorthboundNorth(159130, 4255000);

using CarriagewayDrives = NavigationTest::ExtractDrives;

// The route's carriageway lies within every fix's search radius but cannot be driven south: the fixes are snapped
// to the carriageway driven, and the recompute follows after its hold-offs. (They stayed unsnapped until the
// carriageways parted 24 s on, and the recompute waited for them.)
TEST_P(CarriagewayDrives, TheOtherCarriagewayOfTheRouteIsSnappedAtOnce)
{
    DriveReplay::CDriveRun run({});
    const auto route = run.ComputeRoute({kNorthboundSouth, kNorthboundNorth});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    const auto driven = run.ComputeRoute({kSouthboundNorth, kSouthboundSouth});
    ASSERT_NE(driven, nullptr) << run.Log().Text();
    run.Navigate(route);
    DriveReplay::CRouteDriver driver({{driven, 30.0}});
    const std::string log = run.Drive(driver);
    // The first fix, alone in the history, is placed on the route's carriageway beside it; every one after it is
    // placed on a road.
    const std::vector<std::string> fixes = LinesOf(run.Log(), "fix");
    ASSERT_GT(fixes.size(), 20u) << log;
    for (size_t i = 1; i < fixes.size(); ++i)
        EXPECT_EQ(fixes[i].find("snapped=-"), std::string::npos) << fixes[i];
    const std::vector<std::string> started = LinesOf(run.Log(), "recompute", "begin");
    ASSERT_FALSE(started.empty()) << log;
    EXPECT_LE(TimeOf(started.front()), 6000) << log;
}

INSTANTIATE_TEST_SUITE_P(Extracts, CarriagewayDrives, testing::Values(std::string("andorra")));
}  // namespace
