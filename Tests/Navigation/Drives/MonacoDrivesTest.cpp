#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

// Drives on the built Monaco through the whole engine, on the virtual clock, each against its golden log.
namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;

const Library::LONGPOSITION kCasino(742790, 4373960);
const Library::LONGPOSITION kStadium(741600, 4372800);

using MonacoDrivesTest = NavigationTest::MonacoDrives;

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
}  // namespace
