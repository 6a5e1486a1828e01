// The next manoeuvres on the drive from the casino to the stadium through the whole engine, on the virtual clock:
// the route's junctions counted down one after the other, the Tunnel Aureglia ahead with its junctions put second,
// and a roundabout whose exit is never shown as the manoeuvre after its entry.
#include "Navigation/Drives/DriveFixtures.h"
#include "Navigation/Drives/DriveGolden.h"
#include "Navigation/Drives/ReplayIdentity.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;

const Library::LONGPOSITION kCasino(742790, 4373960);
const Library::LONGPOSITION kStadium(741600, 4372800);

using DirectionsDrives = NavigationTest::MonacoDrives;

TEST_F(DirectionsDrives, FromTheCasinoToTheStadiumThroughTheTunnel)
{
    const CDriveRun::Options options{.analyzers = {Kind::Directions}};
    const auto drive = [](CDriveRun& run)
    {
        NavigationTest::RepublishThenRemove(run, Kind::Directions, {100500, 195500});
        return NavigationTest::DriveThrough(run, {kCasino, kStadium});
    };
    std::string log;
    std::vector<std::string> lines;
    {
        CDriveRun run(options);
        log = drive(run);
        lines = NavigationTest::LinesOf(run.Log(), "directions");
    }
    const auto any = [&](const char* pattern)
    {
        const std::regex expression(pattern);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return std::regex_search(line, expression); });
    };
    EXPECT_TRUE(any(R"(primary=#0/7@205\.4 secondary=#1/6\+103\.4 tunnel=0 remaining=0\.0)")) << log;
    // In the tunnel, its end beyond the next junction: far from the junction, in the tunnel; within 200 m, not.
    EXPECT_TRUE(any(R"(primary=-@2[0-9]{2}\.[0-9] secondary=#6/16\+0\.0 tunnel=1 remaining=)"));
    EXPECT_TRUE(any(R"(primary=-@1[0-9]{2}\.[0-9] secondary=#6/16\+0\.0 tunnel=0 remaining=[1-9])"));
    // Ahead of the roundabout, its exit (10) is passed over.
    EXPECT_TRUE(any(R"(primary=#9/15@[0-9.]+ secondary=#11/2\+)"));
    EXPECT_TRUE(any(R"(primary=#11/2@[0-9.]+ secondary=-\+0\.0)")) << "the last junction has none after it";
    NavigationTest::ExpectRepublishedThenCleared(
        log, "directions", "primary=-@0.0 secondary=-+0.0 tunnel=0 remaining=-1.0", {100500, 195500});
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoDirections", {"directions"}));
    NavigationTest::ExpectReplayIdentity(log, options, m_roots.Writable("res/voices"), drive);
}
}  // namespace
