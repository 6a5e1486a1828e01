#include "Navigation/Drives/DriveFixtures.h"
#include "Navigation/Drives/DriveGolden.h"
#include "Navigation/Drives/ReplayIdentity.h"
#include "Routing/Support/MonacoPlaces.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <gtest/gtest.h>

#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Drives on the built Monaco through the whole engine, on the virtual clock, each against its golden log.
namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;
using NavigationTest::DriveThrough;

using RoutingTest::kCasino;
using RoutingTest::kHarbour;
using RoutingTest::kStadium;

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
    const auto drive = [](CDriveRun& run) { return DriveThrough(run, {kCasino, kStadium}); };
    std::string log;
    {
        CDriveRun run({});
        log = drive(run);
        const std::vector<std::string> kinds = run.Log().Kinds();
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "finish"), 1);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "recompute"), 0);
    }
    // The one golden of every kind of line: what navigation publishes along a plain drive.
    EXPECT_TRUE(MorvaTest::MatchesGolden(log, NavigationTest::Golden("MonacoOnRoute")));
    NavigationTest::ExpectReplayIdentity(log, {}, m_roots.Writable("res/voices"), drive);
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
        const auto drive = [&c](CDriveRun& run)
        {
            const auto direct = run.ComputeRoute({kCasino, kStadium});
            EXPECT_NE(direct, nullptr) << run.Log().Text();
            if (!direct)
                return run.Log().Text();
            return DriveThrough(run, {kCasino, Along(direct, c.first), Along(direct, c.second), kStadium});
        };
        std::string log;
        {
            CDriveRun run({});
            log = drive(run);
            NavigationTest::ExpectTwoWaypointsAndTheFinish(run.Log());
        }
        EXPECT_EQ(log.find(" off"), std::string::npos);
        if (!c.golden)
            continue;
        EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, *c.golden));
        NavigationTest::ExpectReplayIdentity(log, {}, m_roots.Writable("res/voices"), drive);
    }
}

// Mend: the first fix of a drive is matched to its road like every later one, and stands where it is along the
// route. It was published unsnapped, with the route's place still at its start: the host's drive from Boulevard
// Albert 1er, whose first fix lies 89 m along its route, was on it at 0 m and jumped to 177 m with the second fix.
TEST_F(MonacoDrivesTest, TheFirstFixIsOnItsRoad)
{
    const struct
    {
        const char* name;
        Library::LONGPOSITION from;
        Library::LONGPOSITION to;
        Routing::ERouteVehicle vehicle;
        double startShare;  // of the route's length, where the drive begins
        double speedFactor;
    } cases[] = {
        {"the casino to the stadium", kCasino, kStadium, Routing::CarBasic, 0.0, 1.0},
        {"the same from 5 % along", kCasino, kStadium, Routing::CarBasic, 0.05, 1.0},
        {"Boulevard Albert 1er to Avenue Prince Pierre, fast", Library::LONGPOSITION(742217, 4373286),
         Library::LONGPOSITION(741805, 4373271), Routing::CarBasic, 0.0, 4.0},
        {"a walk from the harbour to the casino", kHarbour, kCasino, Routing::Pedestrian, 0.0, 2.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDriveRun run({.tail = std::chrono::milliseconds(0)});
        const auto route = run.ComputeRoute({c.from, c.to}, c.vehicle);
        ASSERT_NE(route, nullptr) << run.Log().Text();
        const auto driven = c.startShare > 0.0 ? run.ComputeRoute({Along(route, c.startShare), c.to}, c.vehicle) : route;
        ASSERT_NE(driven, nullptr) << run.Log().Text();
        run.Navigate(route);
        CRouteDriver driver({{driven, 2.0}}, c.speedFactor);
        const std::string log = run.Drive(driver);
        const std::vector<std::string> fixes = NavigationTest::LinesOf(run.Log(), "fix");
        ASSERT_GE(fixes.size(), 2u) << log;
        const std::string& first = fixes.front();
        EXPECT_NE(NavigationTest::FieldOf(first, "snapped"), "-") << first;
        EXPECT_NE(NavigationTest::FieldOf(first, "road"), "-") << first;
        EXPECT_NE(first.find(" on along="), std::string::npos) << first;
        const double along = std::stod(NavigationTest::FieldOf(first, "along").value_or("-1"));
        EXPECT_NEAR(along, route->Length() * c.startShare, 10.0) << first;
        const double next = std::stod(NavigationTest::FieldOf(fixes[1], "along").value_or("-1"));
        EXPECT_LT(next - along, 40.0 * c.speedFactor) << fixes[1] << " after " << first;
    }
}

TEST_F(MonacoDrivesTest, TheA8ListsTheExitsOfItsCarriageway)
{
    const CDriveRun::Options options{.analyzers = {Navigation::ISDKNavigation::ENaviAnalyzer::HighwayExit}};
    // Asked again on the way to 57, switched off once it is passed.
    const NavigationTest::Republish when{40500, 62500};
    const auto drive = [&when](CDriveRun& run)
    {
        NavigationTest::RepublishThenRemove(run, Navigation::ISDKNavigation::ENaviAnalyzer::HighwayExit, when);
        // Eastwards on the A8 west of Monaco, past its junction 56 and off at 57, to where the ramp comes into the
        // roundabout beyond.
        return DriveThrough(run, {Library::LONGPOSITION(734906, 4374413), Library::LONGPOSITION(738446, 4374715)});
    };
    std::string log;
    {
        CDriveRun run(options);
        log = drive(run);
    }
    EXPECT_NE(log.find(R"(exits count=1 "57" "Roquebrune-Cap Martin"@)"), std::string::npos) << log;
    NavigationTest::ExpectRepublishedThenCleared(log, "exits", "count=0", when);
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoA8Exits", {"exits"}));
    NavigationTest::ExpectReplayIdentity(log, options, m_roots.Writable("res/voices"), drive);
}

// Pharmacies, of which Monaco has many, as the watched places along the route.
class MonacoPoisOnRoute : public NavigationTest::MonacoDrives
{
protected:
    void SetUp() override
    {
        MonacoDrives::SetUp();
        m_watched = Settings().PorGetPoiCategories();
        m_count = Settings().m_maxPorCount.load();
        m_horizon = Settings().m_maxPorDistance.load();
        Settings().PorSetPoiCategories({MapReader::EPoiType::Pharmacy});
    }
    void TearDown() override
    {
        Settings().PorSetPoiCategories(m_watched);
        Settings().m_maxPorCount = m_count;
        Settings().m_maxPorDistance = m_horizon;
        MonacoDrives::TearDown();
    }
    // The drive from the stadium to the casino, with the places along the route watched; with republish, their
    // last list is asked for again and the analyzer is switched off on the way.
    static std::string Drive(bool republish = false)
    {
        CDriveRun run(kOptions);
        return DriveOn(run, republish);
    }
    static std::string DriveOn(CDriveRun& run, bool republish)
    {
        if (republish)
            NavigationTest::RepublishThenRemove(run, Navigation::ISDKNavigation::ENaviAnalyzer::PoiOnRoute);
        return DriveThrough(run, {kStadium, kCasino});
    }
    static inline const CDriveRun::Options kOptions{
        .analyzers = {Navigation::ISDKNavigation::ENaviAnalyzer::PoiOnRoute}};
    // The entries of every list published, in order: name and metres.
    static std::vector<std::vector<std::pair<std::string, int>>> Lists(const std::string& log, bool finalOnly)
    {
        std::vector<std::vector<std::pair<std::string, int>>> lists;
        const std::regex line(finalOnly ? R"(poionroute final count=\d+([^\n]*))"
                                        : R"(poionroute \w+ count=\d+([^\n]*))");
        const std::regex entry(R"#("([^"]*)"@(\d+)m)#");
        for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
        {
            const std::string entries = (*it)[1];
            std::vector<std::pair<std::string, int>> list;
            for (auto e = std::sregex_iterator(entries.begin(), entries.end(), entry); e != std::sregex_iterator(); ++e)
                list.emplace_back((*e)[1], std::stoi((*e)[2]));
            lists.push_back(std::move(list));
        }
        return lists;
    }
    static Navigation::CWarningSettings& Settings() { return Root::CSingleton<Navigation::CWarningSettings>::ref(); }

    std::set<MapReader::EPoiType> m_watched;
    int m_count = 0;
    int m_horizon = 0;
};

TEST_F(MonacoPoisOnRoute, PlacesBeyondTheFirstMatchedStretchAreFoundToo)
{
    const std::string log = Drive(/*republish=*/true);
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoPoisOnRoute", {"poionroute"}));
    NavigationTest::ExpectReplayIdentity(log, kOptions, m_roots.Writable("res/voices"),
                                         [](CDriveRun& run) { return DriveOn(run, /*republish=*/true); });
    NavigationTest::ExpectRepublishedThenCleared(log, "poionroute", "final count=0");
    // The first list of the drive, made while the vehicle stands at the start, reaches past the stretch that the
    // trajectory matched first (about a kilometre ahead).
    const auto lists = Lists(log, /*finalOnly=*/true);
    ASSERT_FALSE(lists.empty()) << log;
    ASSERT_FALSE(lists.front().empty());
    EXPECT_GT(lists.front().back().second, 1500);
}

// From a receiver of 5 Hz the places are looked for about once a second, as from one of 1 Hz, not after every fix
// (each run may take 800 ms of its budget).
TEST_F(MonacoPoisOnRoute, AtFiveFixesASecondThePlacesAreLookedForOnceASecond)
{
    CDriveRun::Options options = kOptions;
    options.fixPeriod = std::chrono::milliseconds(200);
    CDriveRun run(options);
    const std::string log = DriveThrough(run, {kStadium, kCasino});
    std::vector<int64_t> runs;
    for (const std::string& line : NavigationTest::LinesOf(run.Log(), "poionroute", "final"))
        runs.push_back(NavigationTest::TimeOf(line));
    ASSERT_GT(runs.size(), 10u) << log;
    for (size_t i = 1; i < runs.size(); ++i)
        EXPECT_GE(runs[i] - runs[i - 1], 900) << "runs at " << runs[i - 1] << " and " << runs[i];
}

TEST_F(MonacoPoisOnRoute, TheCountKeepsTheNearestAndTheHorizonLeavesFarSquaresForLater)
{
    Settings().m_maxPorCount = 1;
    for (const auto& list : Lists(Drive(), /*finalOnly=*/false))
        EXPECT_LE(list.size(), 1u);
    Settings().m_maxPorCount = 20;

    // About 450 m around the vehicle: the first list holds only what lies near the start, and the places farther
    // on come once the vehicle is near enough to their squares.
    Settings().m_maxPorDistance = 400;
    const auto lists = Lists(Drive(), /*finalOnly=*/true);
    ASSERT_FALSE(lists.empty());
    for (const auto& [name, metres] : lists.front())
        EXPECT_LT(metres, 1500) << name;
    EXPECT_TRUE(std::any_of(lists.begin(), lists.end(),
                            [](const auto& list) {
                                return std::any_of(list.begin(), list.end(),
                                                   [](const auto& entry) { return entry.first == "Bughin"; });
                            }))
        << "the far pharmacy is found on the way";
}
}  // namespace
