/*
 * Checks how an offline route and a list of roads, one per route element, become matched records.
 * Each case states its geometry and expected records in units along the equator, and the shared
 * loop converts them to metres before comparing. Elements and roads are paired by index across all
 * parts of the route, so a list of another size or with a null entry has to fail as a whole.
 */
#include "Position/Source/PathBrowse/RouteAppender/OfflineRouteRecords.h"

#include "Position/PathBrowse/Trajectory/TestRoads.h"
#include "Routing/Support/LineRoute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Position::Orientation;
using Points = std::vector<Library::LONGPOSITION>;

// Points on the equator, x in 1e-5 degrees.
Library::LONGPOSITION OnEquator(int32_t x)
{
    // With y at zero, distances grow linearly with x, so the expected lengths can be added and
    // subtracted as plain units.
    return {x, 0};
}

// Metres of x units along the equator, as the engine's great-circle distance measures them.
double UnitsInMetres(double units)
{
    // 18000000 units are 180 degrees, or pi radians, which times the earth's radius in metres
    // gives the arc. 100 units come to about 111.23 m.
    return units * 6372797.0 * std::numbers::pi / 18000000.0;
}

// The offsets follow the direction of travel, not the road's geometry: entryOffset is the stretch
// of road behind the entry point, exitOffset the stretch left beyond the exit. Road 0-400 driven
// from 200 to 100 therefore has entryOffset 200, length 100 and exitOffset 100.
struct Record
{
    size_t road;  // index into the case's roads
    Orientation orientation;
    double length;  // units along the equator
    double entryOffset;
    double exitOffset;
    // The sum of the lengths of the earlier records; their offsets do not count.
    double distanceFromStart;
};

struct RouteCase
{
    std::string what;
    std::vector<Points> roads;                                   // one per element, in route order
    // The outer list holds the parts and the inner one their elements, while roads is flat and
    // runs on across the parts.
    std::vector<std::vector<RoutingTest::ElementPoints>> parts;  // each element from its start
    std::vector<Record> expected;
};

//   x:   0    100   200   300   400   500   600
//        A     B     C     D     E     F     G
TEST(PositionOfflineRouteRecords, EachElementBecomesTheTravelledPartOfItsRoad)
{
    const Orientation F = Orientation::Forward;
    const Orientation B = Orientation::Backward;
    const Points ac = {OnEquator(0), OnEquator(200)};
    const Points cd = {OnEquator(200), OnEquator(300)};
    const Points df = {OnEquator(300), OnEquator(500)};
    const Points ae = {OnEquator(0), OnEquator(400)};
    const Points ce = {OnEquator(200), OnEquator(400)};
    const Points eg = {OnEquator(400), OnEquator(600)};
    // In the waypoint case road 200-400 is listed twice because two elements lie on it. The first
    // record covers 200-300 with 100 left to exit, the second 300-400 with 100 already behind, and
    // distanceFromStart runs on from 100 to 200 across the waypoint. The cases of a single element
    // have no neighbour to show the direction, so it must come from the element's own ends.
    const std::vector<RouteCase> cases = {
        {"one part of three elements, from inside the first road to inside the last",
         {ac, cd, df},
         {{{OnEquator(100), OnEquator(200)}, {OnEquator(200), OnEquator(300)}, {OnEquator(300), OnEquator(400)}}},
         {{0, F, 100, 100, 0, 0}, {1, F, 100, 0, 0, 100}, {2, F, 100, 0, 100, 200}}},
        {"the same roads driven the other way",
         {df, cd, ac},
         {{{OnEquator(400), OnEquator(300)}, {OnEquator(300), OnEquator(200)}, {OnEquator(200), OnEquator(100)}}},
         {{0, B, 100, 100, 0, 0}, {1, B, 100, 0, 0, 100}, {2, B, 100, 0, 100, 200}}},
        {"a waypoint inside a road gives it two records",
         {ac, ce, ce, eg},
         {{{OnEquator(100), OnEquator(200)}, {OnEquator(200), OnEquator(300)}}, {{OnEquator(300), OnEquator(400)}, {OnEquator(400), OnEquator(500)}}},
         {{0, F, 100, 100, 0, 0},
          {1, F, 100, 0, 100, 100},
          {2, F, 100, 100, 0, 200},
          {3, F, 100, 0, 100, 300}}},
        {"a part of one element inside its road, forward", {ae}, {{{OnEquator(100), OnEquator(200)}}}, {{0, F, 100, 100, 200, 0}}},
        {"a part of one element inside its road, backward", {ae}, {{{OnEquator(200), OnEquator(100)}}}, {{0, B, 100, 200, 100, 0}}},
        {"a part of one element from the road's first point", {ae}, {{{OnEquator(0), OnEquator(100)}}}, {{0, F, 100, 0, 300, 0}}},
        {"a part of one element to the road's first point", {ae}, {{{OnEquator(300), OnEquator(0)}}}, {{0, B, 300, 100, 0, 0}}},
        {"no elements", {}, {}, {}},
    };
    for (const RouteCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        std::vector<std::shared_ptr<MapReader::IRoadSimple>> roads;
        // Each list entry becomes its own object with its own id, even when the points repeat, so
        // the pointer comparison below tells the two entries of the waypoint case apart.
        for (size_t i = 0; i < test.roads.size(); ++i)
            roads.push_back(std::make_shared<TrajectoryTest::TestRoad>(static_cast<uint32_t>(10 + i), test.roads[i]));
        const Position::IAppender::Batch batch = Position::MatchOfflineRoute(*RoutingTest::LineRoute(test.parts), roads);
        // Stops here on a wrong count, as the loop below indexes expected by the position in the
        // batch.
        ASSERT_EQ(batch.size(), test.expected.size());
        for (size_t i = 0; i < batch.size(); ++i)
        {
            SCOPED_TRACE(i);
            const Record& expected = test.expected[i];
            EXPECT_EQ(batch[i]->road, roads[expected.road]);
            EXPECT_EQ(batch[i]->orientation, expected.orientation);
            EXPECT_NEAR(batch[i]->length, UnitsInMetres(expected.length), 0.01);
            EXPECT_NEAR(batch[i]->entryOffset, UnitsInMetres(expected.entryOffset), 0.01);
            EXPECT_NEAR(batch[i]->exitOffset, UnitsInMetres(expected.exitOffset), 0.01);
            EXPECT_NEAR(batch[i]->distanceFromStart, UnitsInMetres(expected.distanceFromStart), 0.01);
            // Far stricter than the centimetre allowed above: the three pieces must add up to the
            // road's length but for floating-point rounding.
            EXPECT_DOUBLE_EQ(batch[i]->entryOffset + batch[i]->length + batch[i]->exitOffset,
                             roads[expected.road]->GetRoadLength());
        }
    }
}

// An element a centimetre longer than its road (its points measured another way): the record takes the road's
// length, and no offset goes negative.
//
//   A--(100,1)--C---D      element AC over road A--C
TEST(PositionOfflineRouteRecords, AnElementLongerThanItsRoadNeverGivesANegativeOffset)
{
    const auto ac = std::make_shared<TrajectoryTest::TestRoad>(1, Points{OnEquator(0), OnEquator(200)});
    const auto cd = std::make_shared<TrajectoryTest::TestRoad>(2, Points{OnEquator(200), OnEquator(300)});
    // The middle point lies one unit off the equator, which makes the element about 200.01 units
    // long against the road's 200.
    const auto route = RoutingTest::LineRoute({{{OnEquator(0), {100, 1}, OnEquator(200)}, {OnEquator(200), OnEquator(300)}}});
    // Without this surplus the checks below would pass without testing anything.
    ASSERT_GT(route->At(0)->GetPart(0)->GetLength(), ac->GetRoadLength());
    const Position::IAppender::Batch batch = Position::MatchOfflineRoute(*route, {ac, cd});
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0]->length, ac->GetRoadLength());
    EXPECT_EQ(batch[0]->entryOffset, 0.0);
    EXPECT_EQ(batch[0]->exitOffset, 0.0);
    // The next record starts at the road's length, not at the element's longer one, so the records
    // stay contiguous.
    EXPECT_EQ(batch[1]->distanceFromStart, ac->GetRoadLength());
}

TEST(PositionOfflineRouteRecords, AMissingRoadFailsTheBatch)
{
    const auto route = RoutingTest::LineRoute({{{OnEquator(0), OnEquator(100)}, {OnEquator(100), OnEquator(200)}}});
    const auto road = std::make_shared<TrajectoryTest::TestRoad>(1, Points{OnEquator(0), OnEquator(100)});
    try
    {
        // The first road is readable, yet no partial batch comes back: the null second entry
        // throws.
        Position::MatchOfflineRoute(*route, {road, nullptr});
        ADD_FAILURE() << "no failure";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Offline route road can't be read");
    }
    // Too few or too many roads are a caller's error, reported by another exception type than an
    // unreadable road.
    EXPECT_THROW(Position::MatchOfflineRoute(*route, {road}), std::invalid_argument);
    EXPECT_THROW(Position::MatchOfflineRoute(*route, {road, road, road}), std::invalid_argument);
}
}  // namespace
