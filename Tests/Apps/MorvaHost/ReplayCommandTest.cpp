// The host's drive and replay commands on a copy of the built Monaco, run as their users run them: a computed
// route driven by the simulated source into an NMEA log through the logger, and that log replayed through the
// position module along the same route.
#include "Apps/MorvaHost/HostRefusals.h"
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Patterns/Patterns.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace
{
const std::string kFrom = "Boulevard Albert 1er";
const std::string kTo = "Avenue de la Costa";

struct PrintedFix
{
    double rawLat = 0.0, rawLon = 0.0;
    bool snapped = false;
    double snappedLat = 0.0, snappedLon = 0.0;
    std::string road;
    bool alongRoute = false;
    double metres = 0.0;
    bool onRoute = false;
};

std::vector<PrintedFix> FixesIn(const std::string& output)
{
    const char* const line = R"(\nfix [0-9]+ \( *[0-9]+%\): raw ([-0-9.]+), ([-0-9.]+)(, snapped ([-0-9.]+), )"
                             R"(([-0-9.]+) on ([^\n]*?)|, on no road), [0-9.]+ km/h(, course [0-9]+ deg)?)"
                             R"((, ([0-9]+) m along the route, (on|off) route)?(?=\n))";
    std::vector<PrintedFix> fixes;
    // A group that took no part is empty; those tested here are never empty when they do.
    for (const MorvaTest::MatchGroups& m : MorvaTest::MatchesIn(output, line))
    {
        PrintedFix fix;
        fix.rawLat = std::stod(m[1]);
        fix.rawLon = std::stod(m[2]);
        fix.snapped = !m[4].empty();
        if (fix.snapped)
        {
            fix.snappedLat = std::stod(m[4]);
            fix.snappedLon = std::stod(m[5]);
            fix.road = m[6];
        }
        fix.alongRoute = !m[8].empty();
        if (fix.alongRoute)
        {
            fix.metres = std::stod(m[9]);
            fix.onRoute = m[10] == "on";
        }
        fixes.push_back(fix);
    }
    return fixes;
}

double MetresBetween(double lat1, double lon1, double lat2, double lon2)
{
    const double y = (lat2 - lat1) * 111195.0;
    const double x = (lon2 - lon1) * 111195.0 * std::cos(lat1 * M_PI / 180.0);
    return std::hypot(x, y);
}

TEST(ReplayCommandTest, AReplayedDriveIsSnappedToTheRoadsItCameFrom)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun drive = AppsTest::RunHost(data, {"drive", kFrom, kTo, "drive.nmea"});
    ASSERT_TRUE(WIFEXITED(drive.status)) << drive.output;
    ASSERT_EQ(WEXITSTATUS(drive.status), 0) << drive.output;
    EXPECT_NE(drive.output.find("\ndriving: 50%\n"), std::string::npos) << drive.output;
    EXPECT_NE(drive.output.find("\ndriving: 100%\n"), std::string::npos) << drive.output;
    std::ifstream trace(data.Path("drive.nmea"));
    std::string first;
    ASSERT_TRUE(std::getline(trace, first)) << drive.output;
    // Latitude ddmm.mmmmm, longitude dddmm.mmmmm, leading zeros and all: other NMEA readers need them.
    EXPECT_TRUE(MorvaTest::ContainsMatch(first, R"(^\$GPGGA,[0-9]{6}\.00,[0-9]{4}\.[0-9]{5},N,[0-9]{5}\.[0-9]{5},E,)"))
        << first;

    const AppsTest::HostRun replay = AppsTest::RunHost(data, {"replay", "drive.nmea", "--route", kFrom, kTo});
    ASSERT_TRUE(WIFEXITED(replay.status)) << replay.output;
    ASSERT_EQ(WEXITSTATUS(replay.status), 0) << replay.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(replay.output,
                                         R"(\nreplayed: [0-9]+ fixes, [0-9]+ snapped to a road, 0 lines dropped\n)"))
        << replay.output;
    const std::vector<PrintedFix> fixes = FixesIn(replay.output);
    ASSERT_GE(fixes.size(), 10u) << replay.output;

    // The drive's fixes lie on the route's roads: the module puts nearly all of them back on a road right
    // under them, the first ones on the road the route starts on, and follows them forward along the route.
    size_t close = 0;
    double furthest = 0.0;
    const PrintedFix* firstSnapped = nullptr;
    for (const PrintedFix& fix : fixes)
    {
        ASSERT_TRUE(fix.alongRoute) << replay.output;
        if (!fix.snapped)
            continue;
        if (!firstSnapped)
            firstSnapped = &fix;
        if (MetresBetween(fix.rawLat, fix.rawLon, fix.snappedLat, fix.snappedLon) < 10.0)
            ++close;
        if (fix.onRoute)
        {
            EXPECT_GE(fix.metres, furthest - 1.0) << replay.output;
            furthest = std::max(furthest, fix.metres);
        }
    }
    EXPECT_GE(close * 10, fixes.size() * 8) << replay.output;
    ASSERT_NE(firstSnapped, nullptr) << replay.output;
    EXPECT_EQ(firstSnapped->road, kFrom) << replay.output;
    const std::vector<MorvaTest::MatchGroups> length =
        MorvaTest::MatchesIn(replay.output, R"(\nroute: ([0-9]+) m followed\n)");
    ASSERT_FALSE(length.empty()) << replay.output;
    EXPECT_GT(furthest, 0.8 * std::stod(length[0][1])) << replay.output;
}

TEST(ReplayCommandTest, RefusesLogsThatAreMissingOrHoldNoFix)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty());
    std::ofstream(data.Path("noise.nmea")) << "no sentence\n$GPRMC,broken*00\n";
    AppsTest::ExpectRefusals(
        data, {
                  {{"replay", "missing.nmea"}, 1, "no NMEA log missing.nmea in the data or resources folder"},
                  {{"replay", "noise.nmea"}, 1, "noise.nmea holds no fix: 2 lines"},
                  {{"drive", kFrom, kTo, "../outside.nmea"}, 1, "would lie outside the data folder"},
              });
}
// A file that may not grow beyond 1 KiB takes a few of the drive's fixes and then refuses the rest, as a full disk
// does (the signal such a write raises is ignored, as the host's parent left it).
TEST(ReplayCommandTest, ADriveWhoseLogCannotBeWrittenFails)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty());
    const AppsTest::HostRun drive =
        AppsTest::RunHost(data, {"drive", kFrom, kTo, "drive.nmea"}, "trap '' XFSZ; ulimit -f 1; ");
    ASSERT_TRUE(WIFEXITED(drive.status)) << drive.output;
    EXPECT_EQ(WEXITSTATUS(drive.status), 1) << drive.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(
        drive.output,
        R"(\ndrive failed: [^\n]*the NMEA log [^\n]*drive\.nmea holds [0-9] of [0-9]+ fixes: a write to the log failed\n)"))
        << drive.output;
    EXPECT_EQ(drive.output.find("\ntrace: "), std::string::npos) << drive.output;
}
}  // namespace
