#include "Navigation/Drives/DriveFixtures.h"
#include "Navigation/Drives/DriveGolden.h"
#include "Navigation/Drives/FailingReverseGeocoder.h"
#include "Navigation/Drives/ReplayIdentity.h"
#include "Routing/Support/MonacoPlaces.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

// Leaving the route on the built Monaco: the vehicle drives on the route, turns off it onto another road, and drives
// on along whatever route navigation then follows.
namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;
using NavigationTest::FieldOf;
using NavigationTest::LinesOf;
using NavigationTest::TimeOf;

using RoutingTest::kCasino;
using RoutingTest::kStadium;
const Library::LONGPOSITION kOffRoute(741950, 4374150);

// Between two "latitude,longitude" texts, on the sphere.
double MetresBetween(const std::string& a, const std::string& b)
{
    const auto position = [](const std::string& degrees)
    {
        const size_t comma = degrees.find(',');
        return Library::LONGPOSITION(static_cast<int32_t>(std::lround(std::stod(degrees.substr(comma + 1)) * 100000)),
                                     static_cast<int32_t>(std::lround(std::stod(degrees.substr(0, comma)) * 100000)));
    };
    return Library::Geometry::HaversineDistance(position(a), position(b));
}

class MonacoDetour : public NavigationTest::MonacoDrives
{
protected:
    // The drive: 40 s on the route, 30 s on a road that leaves it, then on whatever route navigation follows.
    std::string Detour(CDriveRun& run)
    {
        const auto route = run.ComputeRoute({kCasino, kStadium});
        EXPECT_NE(route, nullptr) << run.Log().Text();
        if (!route)
            return {};
        auto turn = std::make_shared<Routing::CRouteTrace>(route, 0, 0);
        turn->MoveByDist(350.0, false);
        const auto detour = run.ComputeRoute({turn->GetPosition(false).l(), kOffRoute});
        EXPECT_NE(detour, nullptr) << run.Log().Text();
        if (!detour)
            return {};
        run.Navigate(route);
        CRouteDriver driver({{route, 35.0}, {detour, 25.0, true}, {nullptr, std::nullopt}});
        return run.Drive(driver);
    }
    // One recompute, from the raw position of the fix that set it off, after the hold-offs; the finish reached.
    static void ExpectOneRecomputeFromTheRawPosition(CDriveRun& run, const std::string& log);
};

TEST_F(MonacoDetour, OneRecomputeFromTheRawPositionAfterTheHoldOffs)
{
    std::string log;
    {
        CDriveRun run({});
        log = Detour(run);
        ExpectOneRecomputeFromTheRawPosition(run, log);
    }
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoDetour"));
    NavigationTest::ExpectReplayIdentity(log, {}, m_roots.Writable("res/voices"),
                                         [this](CDriveRun& run) { return Detour(run); });
}

void MonacoDetour::ExpectOneRecomputeFromTheRawPosition(CDriveRun& run, const std::string& log)
{
    const std::vector<std::string> started = LinesOf(run.Log(), "recompute", "begin");
    ASSERT_EQ(started.size(), 1u) << log;
    EXPECT_EQ(LinesOf(run.Log(), "recompute", "end").size(), 1u);
    // The new route starts where the fix that set it off was, raw, on the road driven, not where the old route lost
    // the vehicle.
    const std::vector<std::string> fixes = LinesOf(run.Log(), "fix");
    const auto fix = std::find_if(fixes.begin(), fixes.end(),
                                  [&](const std::string& line) { return TimeOf(line) == TimeOf(started.front()); });
    const std::vector<std::string> routes = LinesOf(run.Log(), "route", "R2 ");
    ASSERT_NE(fix, fixes.end());
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_LT(MetresBetween(FieldOf(*fix, "raw").value(), FieldOf(routes.front(), "from").value()), 5.0)
        << *fix << "\n"
        << routes.front();
    // None within 2 s of the last fix on the route.
    int64_t lastOnRoute = -1;
    for (const std::string& fix : LinesOf(run.Log(), "fix"))
        if (TimeOf(fix) < TimeOf(started.front()) && fix.find(" on along=") != std::string::npos)
            lastOnRoute = TimeOf(fix);
    ASSERT_GE(lastOnRoute, 0) << log;
    EXPECT_GT(TimeOf(started.front()) - lastOnRoute, 2000);
    EXPECT_EQ(LinesOf(run.Log(), "finish").size(), 1u);
}

TEST_F(MonacoDetour, TheSameDriveWithOneOrFourNavigationWorkers)
{
    NavigationTest::ExpectTheDriveGoldenWithOneOrFourWorkers(
        "MonacoDetour", [this](CDriveRun& run) { return Detour(run); }, NavigationTest::EPool::Navigation);
}

// The engine's common pool runs the road snapping, the trajectories and the route position of every fix.
TEST_F(MonacoDetour, TheSameDriveWithOneOrFourCommonWorkers)
{
    NavigationTest::ExpectTheDriveGoldenWithOneOrFourWorkers(
        "MonacoDetour", [this](CDriveRun& run) { return Detour(run); }, NavigationTest::EPool::Common);
}

// The road at the raw position cannot be found when the recompute asks for it: the recompute fails, is held off,
// and the next one, after the failure's hold-off, takes the vehicle home. (Without an answer to the failure,
// recompute stayed off for the rest of the drive.)
TEST_F(MonacoDetour, AFailedLookupOfTheRoadIsARecomputeHeldOffThenTriedAgain)
{
    NavigationTest::FailingReverseGeocoder geocoder;
    CDriveRun::Options options;
    options.reverseGeocoder = &geocoder;
    CDriveRun run(options);
    geocoder.Over(*run.Engine().Context().Search().GetReverseGeocoder());
    // From before the vehicle leaves the route until after the recompute that is otherwise made at 44 s.
    run.At(30000, [&geocoder] { geocoder.Set(NavigationTest::FailingReverseGeocoder::Fails); });
    run.At(50000, [&geocoder] { geocoder.Set(NavigationTest::FailingReverseGeocoder::Answers); });
    const std::string log = Detour(run);
    const std::vector<std::string> started = LinesOf(run.Log(), "recompute", "begin");
    ASSERT_FALSE(started.empty()) << log;
    EXPECT_GE(TimeOf(started.front()), 44000 + 30000) << log;
    EXPECT_EQ(LinesOf(run.Log(), "recompute", "end").size(), started.size());
    EXPECT_TRUE(LinesOf(run.Log(), "recompute", "error").empty());
    EXPECT_EQ(LinesOf(run.Log(), "finish").size(), 1u) << log;
}

// The tick of the application counter 10 s before 2^31 ms: every hold-off of the drive lies across the point where
// a signed 32-bit difference of ticks turns negative, and the drive goes as it goes at any other time.
TEST_F(MonacoDetour, TheSameDriveAcrossTheTickCountersSignTurn)
{
    CDriveRun::Options options;
    options.startTick = std::chrono::milliseconds((int64_t{1} << 31) - 10000);
    CDriveRun run(options);
    const std::string log = Detour(run);
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoDetour"));
}
}  // namespace
