#include "Position/Source/Position/Modifiers/RoutePosition/ComputeRoutePosition.h"

#include "Position/PathBrowse/Trajectory/TestRoads.h"
#include "Position/Position/MapMatching/MeridianPoints.h"
#include "Position/Position/Modifiers/SnapPoint/ScriptedSnapFacade.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryImpl.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Position::MapMatching::ComputeSnapPointResult;
using Position::MapMatching::EMover;
using Position::MapMatching::ERoutePositionState;
using Position::MapMatching::RoutePosition;
using MeridianPoints::North;
using Position::Orientation;

constexpr uint32_t kRouteId = 42;

// Snapped points lie on whole position units (about 1.1 m), so distances agree to 1.2 m.
// A route along one meridian road, driven north (Forward) or south (Backward), positioned at its start.
struct Route
{
    explicit Route(Orientation orientation)
    {
        appender->m_bFinished = true;
        auto created = Position::MatchedTrajectory::Create(appender);
        appender->Deliver(0, {TrajectoryTest::Whole(road, 0.0, orientation)});
        trajectory = std::make_unique<Position::TrajectoryImpl>(created.GetValue());
    }

    std::shared_ptr<MapReader::CRoad> road = MeridianRoad(100, 1.0);
    std::shared_ptr<TrajectoryTest::HeldAppender> appender = std::make_shared<TrajectoryTest::HeldAppender>();
    std::unique_ptr<Position::TrajectoryImpl> trajectory;
};

ComputeSnapPointResult Snapped(const std::shared_ptr<MapReader::CRoad>& road, double previous, double current)
{
    return {OnRoad(road, North(current), 1.0), OnRoad(road, North(previous), 1.0), 1.0, 0};
}

TEST(RoutePosition, OnTheRouteAtItsDistanceOffItOnAnotherRoadOrAgainstIt)
{
    Route north(Orientation::Forward);
    const RoutePosition on = MeasureOnRoute(*north.trajectory, kRouteId, Snapped(north.road, 480.0, 500.0));
    EXPECT_EQ(on.state, ERoutePositionState::OnRoute);
    EXPECT_EQ(on.routeId, kRouteId);
    EXPECT_NEAR(on.distance, 500.0, 1.2);

    const auto other = MeridianRoad(200, 3.0);
    EXPECT_EQ(MeasureOnRoute(*north.trajectory, kRouteId, Snapped(other, 480.0, 500.0)), RoutePosition::OutOfRoute());
    EXPECT_EQ(MeasureOnRoute(*north.trajectory, kRouteId, Snapped(north.road, 520.0, 500.0)),
              RoutePosition::OutOfRoute())
        << "a U-turn";
    EXPECT_EQ(MeasureOnRoute(*north.trajectory, kRouteId, Snapped(north.road, 112000.0, 112020.0)),
              RoutePosition::OutOfRoute())
        << "beyond the route's end";
}

// Mend: two equal snapped points have no direction between them. Read as north, they put a route driven south off
// the route. Nor have two within the 5 m that noise moves snapped points back and forth along the road: a walker
// whose snapped point stepped a metre or two back on a stair's zigzag was off the route.
TEST(RoutePosition, SnappedPointsWithinTheNoiseGiveNoHeading)
{
    Route south(Orientation::Backward);
    const double length = south.road->GetRoadLength();
    // Metres along the meridian (north) of the previous point, the current one at 500 m.
    for (const double previous : {500.0, 498.5, 497.0})
    {
        SCOPED_TRACE(previous);
        const RoutePosition position =
            MeasureOnRoute(*south.trajectory, kRouteId, Snapped(south.road, previous, 500.0));
        EXPECT_EQ(position.state, ERoutePositionState::OnRoute);
        EXPECT_NEAR(position.distance, length - 500.0, 1.2);
    }
    EXPECT_EQ(MeasureOnRoute(*south.trajectory, kRouteId, Snapped(south.road, 493.0, 500.0)),
              RoutePosition::OutOfRoute())
        << "7 m north on a route south: a U-turn";
    // A walker's snapped points step back and forth over more than the noise where the legs of a stair's zigzag lie a
    // few metres apart: its heading puts it off the route no more.
    const RoutePosition walked =
        MeasureOnRoute(*south.trajectory, kRouteId, Snapped(south.road, 493.0, 500.0), EMover::Walker);
    EXPECT_EQ(walked.state, ERoutePositionState::OnRoute);
    EXPECT_NEAR(walked.distance, length - 500.0, 1.2);
}

// A route that ends where it touches its last road, as a route to a junction does: that passage is one point, and a
// snapped point there lies on the route at its end.
//
//   road 200  x  (touched at its north end)
//             |
//   road 100  |  driven north, whole
TEST(RoutePosition, APointWhereTheRouteOnlyTouchesItsLastRoadIsOnTheRoute)
{
    Route north(Orientation::Forward);
    const auto last = MeridianRoad(200, 1.0);
    auto touched = TrajectoryTest::Whole(last, north.road->GetRoadLength(), Orientation::Backward);
    touched->length = 0.0;
    touched->exitOffset = last->GetRoadLength();
    auto appender = std::make_shared<TrajectoryTest::HeldAppender>();
    appender->m_bFinished = true;
    auto created = Position::MatchedTrajectory::Create(appender);
    appender->Deliver(0, {TrajectoryTest::Whole(north.road, 0.0, Orientation::Forward), touched});
    Position::TrajectoryImpl route(created.GetValue());

    const double end = north.road->GetRoadLength();
    const RoutePosition atEnd = MeasureOnRoute(route, kRouteId, Snapped(last, end - 20.0, end));
    EXPECT_EQ(atEnd.state, ERoutePositionState::OnRoute);
    EXPECT_NEAR(atEnd.distance, end, 1.2);
    EXPECT_EQ(MeasureOnRoute(route, kRouteId, Snapped(last, end - 30.0, end - 10.0)), RoutePosition::OutOfRoute())
        << "beside the point, on the road's part the route does not take";
}

TEST(RoutePosition, ComparesStateDistanceAndRoute)
{
    RoutePosition a = RoutePosition::OnRoute();
    a.distance = 1000.0;
    RoutePosition b = a;
    b.distance = 1000.0 + 1e-13;
    EXPECT_EQ(a, b);
    b.distance = 1000.001;
    EXPECT_FALSE(a == b);
    b = a;
    b.routeId = 7;
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(RoutePosition::Invalid().IsValid());
    EXPECT_TRUE(RoutePosition::Hidden().IsHidden());
}
}  // namespace
