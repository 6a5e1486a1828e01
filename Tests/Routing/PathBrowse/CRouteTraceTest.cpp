/*
 * Tests the cursor that walks a route, on a small three-element route built along the equator.
 * Each case puts a trace at a known place, moves it by distance, by point or by speed, and
 * compares the route part, element, point and offset it ends on with values worked out from the
 * element length. Positions, headings, distances, times and the speed of the current element are
 * then read from the place reached. Further cases cover a trace without a route and the order of
 * traces.
 */
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Routing/Support/LineRoute.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "PAL/System/CLowTime.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace
{
using Routing::CRouteTrace;

// Along the equator, x in 1e-5 degree; every element is about L long (100 units, 111 m; the great-circle
// lengths of one segment and of two halves differ in the tenth of a millimetre).
//
//   route part 0                       route part 1
//   A ---- a ---- B ---------- C       C ---------- D
//   0      50     100          200     200          300
//   element AB (three points), BC      element CD
class CRouteTraceTest : public ::testing::Test
{
protected:
    static constexpr double kMillimetre = 1e-3;
    using Place = std::tuple<uint64_t, uint64_t, uint64_t>;  // route part, element, point

    // Route part first, as in the order of travel; the trace's constructor takes the route part
    // last.
    static Place PlaceOf(const CRouteTrace& trace)
    {
        return {trace.m_nWPPartIndex, trace.m_nElementIndex, trace.m_nPointIndex};
    }
    // Starts at A and moves forward, so metres is also the distance from the route start. A
    // distance beyond the route fails the calling test but still returns the trace.
    CRouteTrace At(double metres) const
    {
        CRouteTrace trace(m_route, 0, 0);
        EXPECT_TRUE(trace.MoveByDist(metres, false));
        return trace;
    }

    // Neighbouring elements repeat the point they share, so B is both the last point of AB and the
    // first of BC, and C ends route part 0 and starts route part 1. The cases below tell which of
    // the two a trace lands on.
    const std::shared_ptr<RouteCompute::CRoute> m_route =
        RoutingTest::LineRoute({{{{0, 0}, {50, 0}, {100, 0}}, {{100, 0}, {200, 0}}}, {{{200, 0}, {300, 0}}}});
    // Read from the route, not computed, so a move by L ends exactly on B. Its initialiser uses
    // m_route, which must stay declared before it.
    const double L = m_route->At(0)->GetPart(0)->GetLength();
};

TEST_F(CRouteTraceTest, ANewTraceIsOnTheFirstPointWithoutAPositionUntilAskedForOne)
{
    CRouteTrace trace(m_route, 0, 0);
    EXPECT_FALSE(trace.IsOutOfRoute());
    EXPECT_EQ(PlaceOf(trace), Place(0, 0, 0));
    EXPECT_EQ(trace.m_position, Library::DOUBLEPOSITION::Invalid);

    // Asking computes the position from the place; the heading of 90 degrees is east, along the
    // equator towards a.
    EXPECT_EQ(trace.GetPosition(false), Library::DOUBLEPOSITION(0, 0));
    EXPECT_NEAR(trace.m_heading.Get(), 90.0f, 0.01f);
    EXPECT_EQ(std::string(trace.ToString().GetBuffer()), "wp: 0 road:0 points:0 +0m (0, 0)");
    EXPECT_EQ(CRouteTrace(m_route, 0, -1).m_nWPPartIndex, Routing::COnRouteStatus::kNone);
}

// The offset counts from the last point passed: 0.75 L passes a at 0.5 L and leaves 0.25 L behind
// point 1. A move that uses up an element exactly ends on point 0 of the next one, even across the
// waypoint, not on the last point of the old one.
TEST_F(CRouteTraceTest, ForwardMovesLandOnElementStartsAndStopAtTheEndOfTheirRoutePart)
{
    const struct
    {
        const char* name;
        double metres;
        bool moved;
        Place place;
        double offset;
    } cases[] = {
        {"nothing", 0.0, true, {0, 0, 0}, 0.0},
        {"a quarter of AB", 0.25 * L, true, {0, 0, 0}, 0.25 * L},
        {"past a", 0.75 * L, true, {0, 0, 1}, 0.25 * L},
        {"exactly AB", L, true, {0, 1, 0}, 0.0},
        {"exactly route part 0", m_route->At(0)->GetLength(), true, {1, 0, 0}, 0.0},
        // Beyond the route's end the trace stays at the end of the route part it was in.
        {"beyond the route", 4 * L, false, {0, 1, 1}, 0.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRouteTrace trace(m_route, 0, 0);
        EXPECT_EQ(trace.MoveByDist(c.metres, false), c.moved);
        EXPECT_EQ(PlaceOf(trace), c.place);
        EXPECT_NEAR(trace.m_dOffset, c.offset, kMillimetre);
    }

    // A move sets m_position by itself, without GetPosition: a quarter of AB's 100 units is x =
    // 25.
    const CRouteTrace quarter = At(0.25 * L);
    EXPECT_NEAR(quarter.m_position.lX, 25.0, 1e-6);
    EXPECT_NEAR(quarter.m_position.lY, 0.0, 1e-9);
}

TEST_F(CRouteTraceTest, BackwardMovesEndTheDistanceBeforeAcrossWaypointsOrAtTheRouteStart)
{
    CRouteTrace back = At(2.5 * L);
    EXPECT_EQ(PlaceOf(back), Place(1, 0, 0));
    EXPECT_TRUE(back.MoveByDist(-L, false));
    EXPECT_EQ(PlaceOf(back), Place(0, 1, 0));
    EXPECT_NEAR(back.GetDistanceFromRouteStart(), 1.5 * L, kMillimetre);

    // The same move as above, but the trace stops on the start of the element it backed into: at
    // B, L from the start, instead of 1.5 L.
    CRouteTrace stopped = At(2.5 * L);
    EXPECT_TRUE(stopped.MoveByDist(-L, /*stopAfterBackMove=*/true));
    EXPECT_EQ(PlaceOf(stopped), Place(0, 1, 0));
    EXPECT_EQ(stopped.m_dOffset, 0.0);

    CRouteTrace tooFar = At(1.5 * L);
    EXPECT_FALSE(tooFar.MoveByDist(-10 * L, false));
    EXPECT_EQ(PlaceOf(tooFar), Place(0, 0, 0));
    EXPECT_EQ(tooFar.GetPosition(true), Library::DOUBLEPOSITION(0, 0));
}

TEST_F(CRouteTraceTest, StepsCrossAWaypointOntoTheSecondPointAndStopAtTheRouteEnd)
{
    CRouteTrace trace(m_route, 0, 0);
    // SetEnd goes to the end of the trace's own route part, here C, and EndReached is already true
    // there. As C is also the first point of CD, Next goes straight on to D; otherwise a step
    // would stay in one place.
    trace.SetEnd();
    EXPECT_EQ(PlaceOf(trace), Place(0, 1, 1));
    EXPECT_TRUE(trace.EndReached());
    EXPECT_TRUE(trace.Next());
    EXPECT_EQ(PlaceOf(trace), Place(1, 0, 1));
    EXPECT_FALSE(trace.Next());
    EXPECT_EQ(PlaceOf(trace), Place(1, 0, 1));
    EXPECT_TRUE(trace.EndReached());

    // At the end the heading is the last segment's.
    EXPECT_EQ(trace.GetPosition(false), Library::DOUBLEPOSITION(300, 0));
    EXPECT_NEAR(trace.m_heading.Get(), 90.0f, 0.01f);

    // Backwards the shared point is skipped too: from the C of CD the step leads to B, not to the
    // C that ends BC. PrevPart then goes back a whole element, past a, and is refused on the first
    // one.
    EXPECT_TRUE(trace.Prev());
    EXPECT_EQ(PlaceOf(trace), Place(1, 0, 0));
    EXPECT_TRUE(trace.Prev());
    EXPECT_EQ(PlaceOf(trace), Place(0, 1, 0));
    EXPECT_TRUE(trace.PrevPart());
    EXPECT_EQ(PlaceOf(trace), Place(0, 0, 0));
    EXPECT_FALSE(trace.PrevPart());
}

// A route that ends where it reaches its last road ends with an element of one place: the heading at the end is
// still the last segment's, not that of a segment without a length (north).
//
//   A ---------- B   x (B again)
//   0            100
TEST_F(CRouteTraceTest, AtTheEndBehindAnElementOfOnePlaceTheHeadingIsTheLastSegments)
{
    // With two elements of one place at the end, looking back by a single element finds no
    // direction either; the search has to reach AB.
    for (const std::vector<RoutingTest::ElementPoints>& last :
         {std::vector<RoutingTest::ElementPoints>{{{100, 0}, {100, 0}}},
          std::vector<RoutingTest::ElementPoints>{{{100, 0}, {100, 0}}, {{100, 0}, {100, 0}}}})
    {
        std::vector<RoutingTest::ElementPoints> elements{{{0, 0}, {100, 0}}};
        elements.insert(elements.end(), last.begin(), last.end());
        CRouteTrace trace(RoutingTest::LineRoute({elements}), 0, 0);
        trace.SetEnd();
        EXPECT_EQ(trace.GetPosition(false), Library::DOUBLEPOSITION(100, 0));
        ASSERT_TRUE(trace.m_heading.IsValid());
        EXPECT_NEAR(trace.m_heading.Get(), 90.0f, 0.01f);
    }
}

TEST_F(CRouteTraceTest, DistancesAndTimesToTheEndsNeverGoBelowZero)
{
    CRouteTrace trace = At(1.5 * L);  // half way along BC
    EXPECT_NEAR(trace.GetDistanceFromPartStart(), 0.5 * L, kMillimetre);
    EXPECT_NEAR(trace.GetDistanceToPartEnd(), 0.5 * L, kMillimetre);
    EXPECT_NEAR(trace.GetDistanceFromWPPartStart(), 1.5 * L, kMillimetre);
    EXPECT_NEAR(trace.GetDistanceToEnd(), 1.5 * L, kMillimetre);
    // An element takes ten seconds here: five for the rest of BC, and ten more for CD up to the
    // route's end.
    EXPECT_NEAR(trace.GetTimeToPartEnd(), 5.0, kMillimetre);
    EXPECT_NEAR(trace.GetTimeToEnd(), 15.0, kMillimetre);
    EXPECT_FALSE(trace.CheckEndWPReached());

    // 15 m before C already counts as reaching the waypoint, while the half of BC left above,
    // about 55 m, does not.
    CRouteTrace nearWaypoint = At(2 * L - 15.0);
    EXPECT_TRUE(nearWaypoint.CheckEndWPReached());

    CRouteTrace end(m_route, 0, 1);
    end.SetEnd();
    EXPECT_EQ(end.GetDistanceToEnd(), 0.0);
    EXPECT_EQ(end.GetTimeToEnd(), 0.0);
}

TEST_F(CRouteTraceTest, WithoutARouteEveryAnswerIsEmptyAndTheTraceIsOutOfRoute)
{
    CRouteTrace trace(nullptr, 0, 0);
    EXPECT_EQ(trace.GetCurrentVehicleType(), Routing::CarBasic);
    EXPECT_EQ(trace.GetRouteLength(), 0.0);
    EXPECT_EQ(trace.GetTimeToEnd(), 0.0);
    // Given indices, a trace without a route is not out of route until a move fails; made from the
    // null route alone, it is so from the start.
    EXPECT_FALSE(trace.IsOutOfRoute());
    EXPECT_FALSE(trace.MoveByDist(10.0, false));
    EXPECT_TRUE(trace.IsOutOfRoute());
    EXPECT_EQ(trace.GetPosition(false), Library::DOUBLEPOSITION::Invalid);

    // Start at zero so that the check sees both written, with the largest size_t for no index.
    size_t element = 0;
    size_t wpPart = 0;
    CRouteTrace::GetCurrentRoutePartIndex(nullptr, element, wpPart);
    EXPECT_EQ(element, ~size_t(0));
    EXPECT_EQ(wpPart, ~size_t(0));
    EXPECT_TRUE(CRouteTrace(nullptr).IsOutOfRoute());
}

TEST_F(CRouteTraceTest, TracesCompareByPlaceThenOffsetWithOutOfRouteFirst)
{
    const CRouteTrace a = At(0.1 * L);
    const CRouteTrace b = At(0.2 * L);
    EXPECT_LT(a, b);
    EXPECT_GE(b, a);
    EXPECT_LE(a, a);
    CRouteTrace out(m_route, 0, 0);
    // Reset takes the trace out of the route, which sorts before even the route's first point.
    out.Reset();
    EXPECT_LT(out, CRouteTrace(m_route, 0, 0));
    EXPECT_GT(At(1.5 * L), b);
}

TEST_F(CRouteTraceTest, MovesBySpeedCoverTheTimeSinceTheLastMove)
{
    CRouteTrace trace(m_route, 0, 0);
    // Sets the last move back by 1000 ms: 36 km/h is 10 m/s, so the trace goes 10 m. The tolerance
    // of 0.5 m allows for 50 ms passing in between.
    trace.m_nSpeedTime = CLowTime::TimeGetTickApp() - 1000;
    ASSERT_TRUE(trace.MoveBySpeed(36.0));
    EXPECT_NEAR(trace.GetDistanceFromRouteStart(), 10.0, 0.5);
    // The move also renews the time, or the next one would cover the same second again.
    EXPECT_GE(trace.m_nSpeedTime, CLowTime::TimeGetTickApp() - 100);
    EXPECT_FALSE(trace.MoveByElapsedTime(0.0f));
    EXPECT_FALSE(trace.MoveByElapsedTimeWithSpeed(-1.0f));
}

// Traces on several threads read one route: the speed a trace derives is never written into the route.
TEST_F(CRouteTraceTest, TheElementSpeedIsCappedAtItsLevelAndNeverWrittenBack)
{
    CRouteTrace trace(m_route, 0, 0);
    Routing::CWPPartElementInterface* element = trace.GetCurrentPart();
    ASSERT_NE(element, nullptr);
    const uint8_t level = m_route->At(0)->GetRCSettings().SpeedLevels()[element->GetSpeedCategory()];
    // An element speed of 0 falls back to the level, so level - 1 must stay above 0 to count as a
    // speed of its own.
    ASSERT_GT(level, 1);
    EXPECT_EQ(trace.GetCurrentPartAvgSpeed(), float(level));
    EXPECT_EQ(element->GetElementInfo().m_nAverageSpeed, 0);

    element->GetElementInfo().SetSpeed(level - 1);
    EXPECT_EQ(trace.GetCurrentPartAvgSpeed(), float(level - 1));
    element->GetElementInfo().SetSpeed(255);
    EXPECT_EQ(trace.GetCurrentPartAvgSpeed(), float(level));
}
}  // namespace
