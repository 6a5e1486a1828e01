#include "Navigation/Drives/DirectionsServer.h"
#include "Navigation/Drives/DriveFixtures.h"
#include "Navigation/Drives/DriveGolden.h"
#include "Navigation/Drives/FailingReverseGeocoder.h"
#include "Navigation/Drives/ReplayIdentity.h"

#include "Support/Audio/TestVoices.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"
#include "DriveReplay/TrafficOnRoute.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Traffic/Source/Module/SDKTraffic.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <gtest/gtest.h>

#include <string>

// Drives in the town of the graded grid, 4 x 4 crossings 400 m apart:
//
//   westby.03 -- westby.13 -- westby.23 -- westby.33      row 3
//       |            |            |            |
//   westby.02 -- westby.12 -- westby.22 -- westby.32      row 2
//       |            |            |            |
//   westby.01 -- westby.11 -- westby.21 -- westby.31      row 1
//       |            |            |            |
//   westby.00 -- westby.10 -- westby.20 -- westby.30      row 0
namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;
using NavigationTest::LinesOf;
using NavigationTest::TimeOf;

class GridDrivesTest : public NavigationTest::GridDrives
{
protected:
    Library::LONGPOSITION Town(const std::string& from, const std::string& to) const
    {
        return Between("westby." + from, "westby." + to);
    }

    // Traffic over the route between the distances, handed to the traffic module on the engine at the time.
    static void JamAt(CDriveRun& run, int64_t at, const std::shared_ptr<Routing::IRoute>& route, double from, double to,
                      double delay, std::shared_ptr<Traffic::CTrafficEntry>& entry)
    {
        entry = DriveReplay::TrafficOnRoute(run.Engine().Context().MapReader(), *route, from, to, delay);
        ASSERT_NE(entry, nullptr);
        run.At(at, [&run, &entry] { run.Engine().Context().Traffic().AddUserEntry(entry); });
    }

    // The route along row 1 navigated, with a jam ahead from the drive's first second on whose avoiding nobody asks.
    void NavigateRowOneWithAJam(CDriveRun& run, std::shared_ptr<Traffic::CTrafficEntry>& jam) const
    {
        const auto route = run.ComputeRoute({Town("01", "11"), Town("21", "31")});
        ASSERT_NE(route, nullptr) << run.Log().Text();
        run.Navigate(route);
        JamAt(run, 1000, route, 250.0, 600.0, 600.0, jam);
    }

    // The route west to east along row 0 with a waypoint north of it, and the vehicle on straight along row 0.
    std::string SkipAWaypoint(CDriveRun& run) const
    {
        const auto route = run.ComputeRoute({Town("00", "10"), Town("11", "12"), Town("20", "30")});
        const auto straight = run.ComputeRoute({Town("00", "10"), Town("20", "30")});
        EXPECT_NE(route, nullptr) << run.Log().Text();
        EXPECT_NE(straight, nullptr) << run.Log().Text();
        if (!route || !straight)
            return {};
        run.Navigate(route);
        CRouteDriver driver({{straight, 45.0}, {nullptr, std::nullopt}});
        return run.Drive(driver);
    }
};

// Two waypoints passed and the finish reached, each once.
TEST_F(GridDrivesTest, AThreePartRouteToItsFinish)
{
    const auto drive = [this](CDriveRun& run)
    {
        return NavigationTest::DriveThrough(run,
                                            {Town("00", "10"), Town("20", "30"), Town("31", "32"), Town("23", "33")});
    };
    std::string log;
    {
        CDriveRun run({});
        log = drive(run);
        NavigationTest::ExpectTwoWaypointsAndTheFinish(run.Log());
    }
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "GridThreeParts"));
    NavigationTest::ExpectReplayIdentity(log, {}, m_roots.Writable("res/voices"), drive);
}

// The last value asked for again every half second while the vehicle nears the waypoint and the finish (their last
// 99 m are checked): a waypoint only approached is no pass, and each is told once, when it is passed.
TEST_F(GridDrivesTest, TheLastValueAskedForWhileNearingAWaypointTellsNoPass)
{
    CDriveRun run({});
    const auto route = run.ComputeRoute({Town("00", "10"), Town("20", "30"), Town("31", "32"), Town("23", "33")});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    for (const int64_t passed : {89400, 179400, 269400})
    {
        for (int64_t at = passed - 20000; at < passed; at += 500)
        {
            run.At(at,
                   [&run]
                   {
                       run.Engine().Navigation().NotifyWithLastValue(
                           Navigation::ISDKNavigation::ENaviAnalyzer::WaypointPass);
                   });
        }
    }
    CRouteDriver driver({{route, std::nullopt}});
    run.Drive(driver);
    NavigationTest::ExpectTwoWaypointsAndTheFinish(run.Log());
    const std::vector<std::string> passes = {LinesOf(run.Log(), "waypoint", "part=0").at(0),
                                             LinesOf(run.Log(), "waypoint", "part=1").at(0),
                                             LinesOf(run.Log(), "finish").at(0)};
    EXPECT_EQ(TimeOf(passes[0]), 89400);
    EXPECT_EQ(TimeOf(passes[1]), 179400);
    EXPECT_EQ(TimeOf(passes[2]), 269400);
}

// The vehicle keeps east along row 0 instead of turning north to its waypoint: found on the part after the waypoint,
// it recomputes through the waypoint it skipped.
TEST_F(GridDrivesTest, ASkippedWaypointIsRecomputedThroughIt)
{
    std::string log;
    {
        CDriveRun run({});
        log = SkipAWaypoint(run);
        const std::vector<std::string> routes = LinesOf(run.Log(), "route", "R2 ");
        ASSERT_EQ(routes.size(), 1u) << log;
        EXPECT_NE(routes.front().find(" parts=2 "), std::string::npos);
        EXPECT_EQ(LinesOf(run.Log(), "waypoint", "part=0").size(), 1u);
        EXPECT_EQ(LinesOf(run.Log(), "finish").size(), 1u);
    }
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "GridSkippedWaypoint"));
    NavigationTest::ExpectReplayIdentity(log, {}, m_roots.Writable("res/voices"),
                                         [this](CDriveRun& run) { return SkipAWaypoint(run); });
}

// Two drives one after the other in one process: nothing of the first (process-wide state, a pool's threads, the
// clock) shows in the second.
TEST_F(GridDrivesTest, TheSameDriveTwiceInOneProcessLogsTheSame)
{
    std::string first;
    {
        CDriveRun run({});
        first = SkipAWaypoint(run);
    }
    CDriveRun run({});
    EXPECT_EQ(SkipAWaypoint(run), first);
}

TEST_F(GridDrivesTest, TheSameDriveWithOneOrFourNavigationWorkers)
{
    NavigationTest::ExpectTheDriveGoldenWithOneOrFourWorkers(
        "GridSkippedWaypoint", [this](CDriveRun& run) { return SkipAWaypoint(run); },
        NavigationTest::EPool::Navigation);
}

// A jam ahead on row 1 that the driver asks to avoid: its level and warning, and exactly one recompute around it.
TEST_F(GridDrivesTest, TrafficToAvoidIsRecomputedAroundOnce)
{
    const auto drive = [this](CDriveRun& run)
    {
        const auto route = run.ComputeRoute({Town("01", "11"), Town("21", "31")});
        EXPECT_NE(route, nullptr) << run.Log().Text();
        if (!route)
            return run.Log().Text();
        run.Navigate(route);
        std::shared_ptr<Traffic::CTrafficEntry> jam;
        JamAt(run, 3000, route, 250.0, 600.0, 600.0, jam);
        run.At(6000, [&run, &jam] { run.Engine().Routing().AvoidTrafficOnRoute(jam->m_nId); });
        CRouteDriver driver({{nullptr, std::nullopt}});
        return run.Drive(driver);
    };
    std::string log;
    {
        CDriveRun run({});
        log = drive(run);
        EXPECT_FALSE(LinesOf(run.Log(), "traffic").empty()) << log;
        EXPECT_FALSE(LinesOf(run.Log(), "warning", "traffic delay=600.0").empty());
        EXPECT_EQ(LinesOf(run.Log(), "recompute", "begin").size(), 1u);
        EXPECT_EQ(LinesOf(run.Log(), "finish").size(), 1u);
    }
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "GridTrafficAvoided", {"traffic", "warning"}));
    NavigationTest::ExpectReplayIdentity(log, {}, m_roots.Writable("res/voices"), drive);
}

// The same jam without the ask to avoid it: the scout finds the parallel row faster and offers it, with the time it
// saves, where it leaves the route and the box of its detour; the offer goes once the vehicle drives past the split.
// A remote control watches the scout, which then looks every 10 s instead of every 10 minutes. The audio module with
// the test voices speaks the warnings.
TEST_F(GridDrivesTest, TheScoutOffersTheParallelRow)
{
    ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(m_roots.Writable("res/voices")), "");
    CDriveRun::Options options;
    options.remoteFlags = "scout";
    options.audio = true;
    options.voice = MorvaTest::Audio::kSpeechVoice;
    const auto drive = [this](CDriveRun& run)
    {
        std::shared_ptr<Traffic::CTrafficEntry> jam;
        NavigateRowOneWithAJam(run, jam);
        CRouteDriver driver({{nullptr, std::nullopt}});
        return run.Drive(driver);
    };
    std::string log;
    {
        CDriveRun run(options);
        log = drive(run);
        const std::vector<std::string> offers = LinesOf(run.Log(), "scout", "R");
        ASSERT_FALSE(offers.empty()) << log;
        const std::vector<std::string> spoken = LinesOf(run.Log(), "warning", "scout");
        ASSERT_EQ(spoken.size(), 1u);
        EXPECT_NE(spoken.front().find(" audio=\"A faster route saves 7 minutes\""), std::string::npos)
            << spoken.front();
        EXPECT_EQ(LinesOf(run.Log(), "audio", "end #").size(), LinesOf(run.Log(), "warning").size());
    }
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "GridScout", {"scout", "scoutjob", "warning", "audio"}));
    NavigationTest::ExpectReplayIdentity(log, options, m_roots.Writable("res/voices"), drive);
}

// The scout's first launch, at 11.41 s, fails: at once, or by telling nothing until its deadline a minute later.
// The launch ends all the same, the traffic it looked at counts as not looked at, and the scout looks again at its
// next tick, 10 s after the last (the remote control watches it). (A launch that never ended kept the scout from
// ever looking again.)
TEST_F(GridDrivesTest, AFailedScoutLaunchEndsAndTheScoutLooksAgain)
{
    using Geocoder = NavigationTest::FailingReverseGeocoder;
    struct Case
    {
        Geocoder::Mode mode;
        int64_t ended;         // ms: when the first launch ends
        int64_t answersAgain;  // ms; for the silent one after the deadline, lest the answer end the launch
    };
    for (const Case& failure : {Case{Geocoder::Fails, 11410, 15000}, Case{Geocoder::Silent, 71410, 71500}})
    {
        SCOPED_TRACE(failure.mode);
        Geocoder geocoder;
        CDriveRun::Options options;
        options.remoteFlags = "scout";
        options.reverseGeocoder = &geocoder;
        CDriveRun run(options);
        geocoder.Over(*run.Engine().Context().Search().GetReverseGeocoder());
        std::shared_ptr<Traffic::CTrafficEntry> jam;
        ASSERT_NO_FATAL_FAILURE(NavigateRowOneWithAJam(run, jam));
        run.At(1000, [&geocoder, &failure] { geocoder.Set(failure.mode); });
        run.At(failure.answersAgain, [&geocoder] { geocoder.Set(Geocoder::Answers); });
        CRouteDriver driver({{nullptr, std::nullopt}});
        const std::string log = run.Drive(driver);
        const std::vector<std::string> jobs = LinesOf(run.Log(), "scoutjob");
        ASSERT_EQ(jobs.size(), 1u) << log;
        EXPECT_GT(TimeOf(jobs.front()), failure.ended) << log;
        EXPECT_LE(TimeOf(jobs.front()), failure.ended + 11000) << log;
    }
}

// East along row 1 from westby.11, but the vehicle turns north there at once: off its route from its second fix, it
// has a new route as soon as it has been off for the grace of 2 s, as anywhere else on a drive. (A fixed wait of 4 s
// after the first fix held it back a second more, though the fixes were as good as any later one.)
TEST_F(GridDrivesTest, AWrongTurnAtTheStartIsRecomputedAfterTheGraceAlone)
{
    CDriveRun run({});
    const auto route = run.ComputeRoute({Place("westby.11"), Town("21", "31")});
    const auto north = run.ComputeRoute({Place("westby.11"), Place("westby.13")});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    ASSERT_NE(north, nullptr) << run.Log().Text();
    run.Navigate(route);
    CRouteDriver driver({{north, 15.0}});
    const std::string log = run.Drive(driver);
    int64_t firstOff = -1;
    for (const std::string& line : LinesOf(run.Log(), "fix"))
        if (firstOff < 0 && line.size() >= 4 && line.compare(line.size() - 4, 4, " off") == 0)
            firstOff = TimeOf(line);
    const std::vector<std::string> begins = LinesOf(run.Log(), "recompute", "begin");
    ASSERT_GE(firstOff, 0) << log;
    ASSERT_FALSE(begins.empty()) << log;
    // Off at its first fix off the route, on it a second before: the grace is over two fixes later.
    EXPECT_LE(TimeOf(begins.front()) - firstOff, 2000) << log;
}

// Online, the vehicle turns north off row 1 at westby.11: the recompute goes to the system's own directions service,
// which sends it on north to row 2, east and back south; navigation follows that route to the finish.
TEST_F(GridDrivesTest, AnOnlineRecomputeThroughTheDirectionsService)
{
    NavigationTest::DirectionsServer directions(
        "deu",
        [this](const Library::LONGPOSITION& origin, const Library::LONGPOSITION& destination)
        {
            return NavigationTest::DirectionsServer::Way{origin, Place("westby.12"), Place("westby.22"),
                                                         Place("westby.21"), destination};
        });
    CDriveRun::Options options;
    options.directions = directions.Origin();
    const auto drive = [this](CDriveRun& run)
    {
        const auto route = run.ComputeRoute({Town("01", "11"), Town("21", "31")});
        const auto north = run.ComputeRoute({Town("01", "11"), Place("westby.12")});
        EXPECT_NE(route, nullptr) << run.Log().Text();
        EXPECT_NE(north, nullptr) << run.Log().Text();
        if (!route || !north)
            return run.Log().Text();
        run.Navigate(route);
        CRouteDriver driver({{north, std::nullopt, true}, {nullptr, std::nullopt}});
        return run.Drive(driver);
    };
    std::string log;
    {
        CDriveRun run(options);
        log = drive(run);
        ASSERT_EQ(directions.Requests().size(), 1u) << log;
        const std::vector<std::string> ends = LinesOf(run.Log(), "recompute", "end");
        ASSERT_EQ(ends.size(), 1u) << log;
        EXPECT_EQ(LinesOf(run.Log(), "recompute", "begin").size(), 1u);
        EXPECT_EQ(LinesOf(run.Log(), "finish").size(), 1u);
    }
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "GridOnlineRecompute"));
    NavigationTest::ExpectReplayIdentity(log, options, m_roots.Writable("res/voices"), drive);
}
}  // namespace
