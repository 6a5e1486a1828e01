#include "Position/Source/PathBrowse/Trajectory/TrajectoryImpl.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"

#include "Position/Source/PathBrowse/RouteAppender/OfflineAppender.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"

#include "Library/Source/Geo/Geometry.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
using Position::TrajectoryImpl;
using units::length::meter_t;

class TrajectoryOnMonaco : public PositionTest::MonacoOfflineRoutes
{
protected:
    void SetUp() override
    {
        MonacoOfflineRoutes::SetUp();
        m_route = CarRoute({PositionTest::kCasino, PositionTest::kPort, PositionTest::kStadium});
        ASSERT_NE(m_route, nullptr);
        const auto appender = std::make_shared<Position::OfflineAppender>(m_route, Position::Trajectory::Policy::Whole,
                                                                          Facade(), m_engine->CommonPool());
        const auto matched = TakeInTime(Position::MatchedTrajectory::Create(appender));
        ASSERT_NE(matched, nullptr);
        m_trajectory = std::make_unique<TrajectoryImpl>(matched);

        // The artificial elements at the waypoints run straight to the waypoint, off the road, while their records
        // keep to the road: only the route's other elements are the polyline that the trajectory must follow.
        const auto elements = Elements(*m_route);
        ASSERT_EQ(elements.size(), matched->Size());
        for (size_t e = 0; e < elements.size(); ++e)
        {
            const Position::MatchedInfo info = matched->GetMatchedInfo(e);
            if (elements[e]->IsArtificial())
            {
                m_offRoad.emplace_back(info.distanceFromStart, info.distanceFromStart + info.length);
                continue;
            }
            const Routing::IGeometryView& driven =
                elements[e]->Geometry().GetMatchingView(elements[e]->GetFromXYPosition());
            for (size_t i = 0; i < driven.Size(); ++i)
                m_driven.push_back(driven[i]);
        }
    }

    // Metres from the current point to the polyline the route drives; 0 on the record of an artificial element.
    double OffTheRoute() const
    {
        const double distance = m_trajectory->DistanceFromStart().value();
        for (const auto& [from, to] : m_offRoad)
        {
            if (distance > from - 0.01 && distance < to + 0.01)
                return 0.0;
        }
        const Library::DOUBLEPOSITION point = m_trajectory->CurrentPosition();
        const auto projection = Library::Geometry::PolyProject(m_driven.begin(), m_driven.end(), point, true);
        return Library::Geometry::HaversineDistance(projection.point, point);
    }

    std::shared_ptr<Routing::IRoute> m_route;
    std::vector<Library::LONGPOSITION> m_driven;
    std::vector<std::pair<double, double>> m_offRoad;  // metres from the start
    std::unique_ptr<TrajectoryImpl> m_trajectory;
};
}  // namespace

// Casino, port, stadium: as long as the route within 1 %, and walked point by point from its start it stays on the
// driven polyline, moves on at every step and ends at its length.
TEST_F(TrajectoryOnMonaco, WalkingTheTrajectoryDrivesTheRoute)
{
    const double length = m_trajectory->Length().value();
    EXPECT_NEAR(length, m_route->Length(), m_route->Length() * 0.01);
    double walked = 0.0;
    size_t steps = 0;
    while (m_trajectory->NextPoint())
    {
        ++steps;
        const double distance = m_trajectory->DistanceFromStart().value();
        EXPECT_GT(distance, walked);
        walked = distance;
        EXPECT_LT(OffTheRoute(), 1.0) << "at " << distance << " m";
    }
    EXPECT_GT(steps, 20u);
    EXPECT_NEAR(walked, length, 1e-6);
}

// Every 25 m: the placed distance reads back, the point lies on the route and the heading follows it.
TEST_F(TrajectoryOnMonaco, PlacedPositionsLieOnTheRoute)
{
    const double length = m_trajectory->Length().value();
    for (double d = 0.0; d < length; d += 25.0)
    {
        SCOPED_TRACE(d);
        m_trajectory->SetPosition(meter_t(d));
        EXPECT_NEAR(m_trajectory->DistanceFromStart().value(), d, 1e-6);
        EXPECT_LT(OffTheRoute(), 1.0);
        ASSERT_TRUE(m_trajectory->CurrentHeading().IsValid());
    }
}

// Road after road, the travelled parts chain: each begins where the one before ends, which holds only when every
// road is walked in the direction its record gives.
TEST_F(TrajectoryOnMonaco, RoadPartsChainInTheDirectionOfTravel)
{
    std::vector<Library::LONGPOSITION> part = m_trajectory->GetCurrentRoadGeometry();
    size_t roads = 1;
    while (m_trajectory->NextRoad())
    {
        SCOPED_TRACE(roads);
        const std::vector<Library::LONGPOSITION> next = m_trajectory->GetCurrentRoadGeometry();
        ASSERT_FALSE(next.empty());
        EXPECT_LT(Library::Geometry::HaversineDistance(part.back(), next.front()), 2.0);
        const auto views = m_trajectory->GetGeometryView(m_trajectory->CurrentRoad()->GetId());
        EXPECT_FALSE(views.empty());
        part = next;
        ++roads;
    }
    EXPECT_GT(roads, 5u);
}
