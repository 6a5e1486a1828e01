#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Navigation/Source/Analyzers/DangerTurn/CDangerTurnTask.h"

#include "Navigation/Support/PolylineTrajectory.h"
#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/Engine/RoutePoints.h"
#include "Support/Samples/OsmBlobs.h"
#include "Support/Warnings/OsmRoadWarnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include <string>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;
using Navigation::CDangerTurnTask;
using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;
using MonacoDangerTurnsTest = NavigationTest::MonacoDrives;

using MorvaTest::Warnings::OsmRoadWarnings;
using NavigationTest::FieldOf;

const Library::LONGPOSITION kA8West(734906, 4374413);
const Library::LONGPOSITION kPaulDoumerEast(747433, 4375724);

// From where the extract's A8 begins, down through Monaco and on east past Menton's bends: 14 km at the roads'
// speeds. The search looks ahead from the vehicle, however far along the route it is, and each turn is warned of once,
// when it is published at a new place and the vehicle is not in it yet.
TEST_F(MonacoDangerTurnsTest, DangerousTurnsAreWarnedOfFarIntoARouteOncePerTurn)
{
    CDriveRun::Options options;
    options.analyzers = {Kind::DangerTurn};
    CDriveRun run(options);
    const auto route =
        run.ComputeRoute({kA8West, kPaulDoumerEast});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    ASSERT_GT(route->Length(), 12000.0);
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}}, 1.0);
    run.Drive(driver);

    double along = 0.0;
    std::string lastAt = "none";
    std::string published;  // the turn line of this moment
    size_t warningsFarIn = 0;
    size_t warnings = 0;
    bool newPlace = false;
    for (const std::string& line : run.Log().Lines())
    {
        if (line.find(" fix ") != std::string::npos && FieldOf(line, "along"))
            along = std::stod(*FieldOf(line, "along"));
        const bool warning = line.find(" warning turn ") != std::string::npos;
        if (!warning && line.find(" turn ") != std::string::npos)
        {
            const std::string at = line.find(" turn none") != std::string::npos ? "none" : FieldOf(line, "at").value_or("");
            newPlace = at != lastAt;
            lastAt = at;
            published = line;
            continue;
        }
        if (!warning)
            continue;
        SCOPED_TRACE(line);
        ++warnings;
        warningsFarIn += along > 5000.0 ? 1 : 0;
        EXPECT_EQ(NavigationTest::TimeOf(line), NavigationTest::TimeOf(published));
        EXPECT_EQ(FieldOf(line, "at"), FieldOf(published, "at"));
        EXPECT_EQ(published.find(" in-turn"), std::string::npos);
        EXPECT_TRUE(newPlace);
        // The recommended speed is below the vehicle's.
        EXPECT_GT(std::stod(FieldOf(published, "in").value_or("0")), 0.0);
    }
    EXPECT_GE(warnings, 5u) << run.Log().Text();
    EXPECT_GE(warningsFarIn, 5u);
    EXPECT_FALSE(NavigationTest::LinesOf(run.Log(), "turn", "at=").empty());
}

// The route's points, a point that repeats its predecessor (where two roads meet) once.
std::vector<Library::LONGPOSITION> PathOf(const Routing::IRoute& route)
{
    std::vector<Library::LONGPOSITION> points = MorvaTest::RoutePoints(route);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

// At every point of real routes over the built Monaco, the bend the search assembles from there has the vertices a
// three-point curvature scan over the extract's own way points gives: the long route both ways and seeded random
// routes between its points.
TEST_F(MonacoDangerTurnsTest, EachBendHasTheVerticesOfTheCurvatureScanOverTheExtract)
{
    const OsmRoadWarnings osm(MorvaTest::OsmExtractPath());
    CDriveRun run({});
    std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>> ends = {{kA8West, kPaulDoumerEast},
                                                                                  {kPaulDoumerEast, kA8West}};
    {
        const auto route = run.ComputeRoute({kA8West, kPaulDoumerEast});
        ASSERT_NE(route, nullptr) << run.Log().Text();
        const std::vector<Library::LONGPOSITION> points = PathOf(*route);
        std::mt19937 random(65);
        std::uniform_int_distribution<size_t> pick(0, points.size() - 1);
        for (int i = 0; i < 4; ++i)
            ends.emplace_back(points[pick(random)], points[pick(random)]);
    }
    size_t compared = 0;
    size_t unclear = 0;
    size_t unknown = 0;
    size_t bends = 0;
    for (const auto& [from, to] : ends)
    {
        const auto route = run.ComputeRoute({from, to});
        if (!route)
            continue;
        const std::vector<Library::LONGPOSITION> points = PathOf(*route);
        CDangerTurnTask task(nullptr, nullptr, nullptr, Position::CLocationBundle());
        for (size_t first = 1; first + 1 < points.size(); ++first)
        {
            const std::optional<OsmRoadWarnings::Bend> expected = osm.BendFrom(points, first);
            if (!expected)
            {
                ++unknown;
                continue;
            }
            if (!expected->clear)
            {
                ++unclear;
                continue;
            }
            const auto trajectory = std::make_shared<NavigationTest::PolylineTrajectory>(points);
            for (size_t i = 1; i < first; ++i)
                trajectory->NextPoint();
            Navigation::CTurnInfo turn;
            const CDangerTurnTask::Trajectory searched = trajectory;
            ASSERT_TRUE(task.GetNextTurn(searched, turn, /*forward=*/true));
            const std::vector<Library::LONGPOSITION> vertices(turn.m_geometry.begin() + 1, turn.m_geometry.end() - 1);
            EXPECT_EQ(vertices, expected->vertices) << "from point " << first << " of " << points.size();
            ++compared;
            bends += vertices.size() > 1 ? 1 : 0;
        }
    }
    EXPECT_GT(compared, 1500u);
    EXPECT_GT(bends, 500u);
    // Rounding decides a few (straight on, mostly, and runs of collinear vertices such as those of Avenue Prince
    // Rainier III), and the builder's own points are few.
    EXPECT_LT(unclear * 10, compared);
    EXPECT_LT(unknown * 20, compared);
    std::printf("compared %zu, bends of several vertices %zu, unclear %zu, not the extract's %zu\n", compared, bends,
                unclear, unknown);
}

// On a real road with a limit that allows the bend, a driver slower than the model teaches a lower friction, twice as
// fast as a faster one teaches a higher; the stored value follows.
TEST_F(MonacoDangerTurnsTest, TheFrictionFallsTwiceAsFastAsItRises)
{
    CDriveRun run({});
    const auto route = run.ComputeRoute({kA8West, kPaulDoumerEast});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    auto made = run.Engine().Position().Trajectories().Create(Position::Trajectory::Policy::Whole,
                                                              std::make_shared<Routing::CRouteTrace>(route, 0, 0));
    made.Wait();
    const CDangerTurnTask::Trajectory trajectory = made.GetValue();
    ASSERT_NE(trajectory, nullptr);
    // On to a road limited to 50 km/h or more: a bend of radius 20 holds 6.7 m/s under 0.23.
    while (CDangerTurnTask::GetAttribute(trajectory, MapReader::SpeedRestriction) < 50)
        ASSERT_TRUE(trajectory->NextPoint());
    Navigation::CTurnInfo bend;
    bend.m_angle = 30.0f;
    bend.m_radius = 20.0f;
    const auto speedFor = [](double friction) { return std::sqrt(friction * 20.0 * 9.8); };
    const struct
    {
        double observed;
        double learned;
    } cases[] = {{0.18, 0.22}, {0.228, 0.228}, {0.28, 0.235}, {0.01, 0.23}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.observed);
        Root::CSingleton<Library::CSettings>::ref()[Library::NavigationDangerTurnFriction] = Root::CString();
        Position::CLocationBundle fix;
        fix.m_raw.m_position = trajectory->CurrentPosition();
        fix.m_raw.m_speed = Library::SpeedT<double>(speedFor(c.observed));
        CDangerTurnTask task(trajectory, trajectory->Clone(), nullptr, fix);
        task.SetSpeed(speedFor(c.observed));
        task.UpdateFriction(bend);
        EXPECT_NEAR(task.Friction(), c.learned, 1e-12);
        EXPECT_NEAR(CDangerTurnTask(trajectory, trajectory->Clone(), nullptr, fix).Friction(), c.learned, 1e-12);
    }
}
}  // namespace
