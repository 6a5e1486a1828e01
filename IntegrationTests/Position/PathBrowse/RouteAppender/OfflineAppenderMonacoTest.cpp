#include "Position/Source/PathBrowse/RouteAppender/OfflineAppender.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"
#include "Routing/Support/LineRoute.h"

#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryImpl.h"
#include "Position/Source/PathBrowse/TrajectoryCache/PathUtils.h"
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCacheProvider.h"

#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace
{
using Position::Orientation;
using Position::Trajectory::Policy;

// Whether travel along the element runs along the road's stored points: told by two consecutive points of the
// element, in travel order, that are both points of the road; none when no two are.
std::optional<bool> DrivenAlongTheRoad(const Routing::CWPPartElementInterface& element,
                                       const MapReader::RoadGeometry& road)
{
    const Routing::IGeometryView& driven = element.Geometry().GetMatchingView(element.GetFromXYPosition());
    for (size_t i = 1; i < driven.Size(); ++i)
    {
        const auto from = std::find(road.begin(), road.end(), driven[i - 1]);
        const auto to = std::find(road.begin(), road.end(), driven[i]);
        if (from != road.end() && to != road.end() && from != to)
            return from < to;
    }
    return std::nullopt;
}

class PositionOfflineAppenderOnMonaco : public PositionTest::MonacoOfflineRoutes
{
};

// Casino, port, stadium: one batch, one record per element in route order on the element's road, contiguous from
// 0, each the travelled part of its road (offsets not negative, entry + length + exit the road's length), in the
// direction driven, and together as long as the route within 1 %.
TEST_F(PositionOfflineAppenderOnMonaco, TheWholeRouteIsOneBatchOfItsRoadsInOrder)
{
    const auto route = CarRoute({PositionTest::kCasino, PositionTest::kPort, PositionTest::kStadium});
    ASSERT_NE(route, nullptr);
    const auto appender =
        std::make_shared<Position::OfflineAppender>(route, Policy::Incremental, Facade(), m_engine->CommonPool());
    EXPECT_TRUE(appender->Finished()) << "before the first batch";
    EXPECT_EQ(appender->GetId(), route->GetId());

    const Position::IAppender::Batch batch = TakeInTime(appender->GetNextMatch(nullptr));
    const auto elements = Elements(*route);
    const std::vector<MapReader::CObjectId> ids = Position::Utils::GetRoadIds(route);
    ASSERT_EQ(batch.size(), elements.size());
    double distance = 0.0;
    size_t directions = 0;  // elements whose direction on the road their points tell
    for (size_t i = 0; i < batch.size(); ++i)
    {
        SCOPED_TRACE(i);
        const Position::MatchedInfo& info = *batch[i];
        ASSERT_NE(info.road, nullptr);
        EXPECT_EQ(info.road->GetId(), ids[i]);
        EXPECT_DOUBLE_EQ(info.distanceFromStart, distance);
        EXPECT_GE(info.length, 0.0);
        EXPECT_GE(info.entryOffset, 0.0);
        EXPECT_GE(info.exitOffset, 0.0);
        EXPECT_NEAR(info.entryOffset + info.length + info.exitOffset, info.road->GetRoadLength(), 1e-6);
        EXPECT_NE(info.orientation, Orientation::Undefined);
        // The artificial elements at the waypoints may run off the road to the waypoint itself.
        const auto along = DrivenAlongTheRoad(*elements[i], *info.road->GetGeometry());
        EXPECT_TRUE(along || elements[i]->IsArtificial());
        if (along)
        {
            EXPECT_EQ(info.orientation, *along ? Orientation::Forward : Orientation::Backward);
            ++directions;
        }
        distance += info.length;
    }
    EXPECT_GE(directions, batch.size() - 4);
    EXPECT_GT(route->Length(), 1000.0);
    EXPECT_NEAR(distance, route->Length(), route->Length() * 0.01);
}

// Two consumers ask the trajectory cache for the route at once: one matched sequence, complete at once, whose road
// at the port waypoint lists its two passages in route order, the second beginning where the first ends.
TEST_F(PositionOfflineAppenderOnMonaco, TheCachedTrajectoryOfARouteListsAWaypointRoadTwice)
{
    const auto route = CarRoute({PositionTest::kCasino, PositionTest::kPort, PositionTest::kStadium});
    ASSERT_NE(route, nullptr);
    Position::Trajectory::TrajectoryCacheProvider provider;
    int builds = 0;
    const auto build = [&]
    {
        ++builds;
        return Position::MatchedTrajectory::Create(
            std::make_shared<Position::OfflineAppender>(route, Policy::Whole, Facade(), m_engine->CommonPool()));
    };
    auto first = provider.Route(Position::Trajectory::Type::Offline, Policy::Whole, route->GetId())->Get(build);
    auto second = provider.Route(Position::Trajectory::Type::Offline, Policy::Whole, route->GetId())->Get(build);
    const auto trajectory = TakeInTime(first);
    ASSERT_NE(trajectory, nullptr);
    EXPECT_EQ(TakeInTime(second), trajectory);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(trajectory->IsComplete());
    EXPECT_EQ(trajectory->GetId(), route->GetId());

    const size_t firstPartElements = route->At(0)->GetPartsCount();
    ASSERT_EQ(trajectory->Size(), firstPartElements + route->At(1)->GetPartsCount());
    const Position::MatchedInfo arriving = trajectory->GetMatchedInfo(firstPartElements - 1);
    const Position::MatchedInfo leaving = trajectory->GetMatchedInfo(firstPartElements);
    ASSERT_EQ(arriving.road->GetId(), leaving.road->GetId()) << "the port lies inside a road";
    const auto passages = trajectory->GetMatchedInfo(arriving.road->GetId());
    ASSERT_EQ(passages.size(), 2u);
    EXPECT_DOUBLE_EQ(passages[0]->distanceFromStart, arriving.distanceFromStart);
    EXPECT_DOUBLE_EQ(passages[1]->distanceFromStart, leaving.distanceFromStart);
    EXPECT_DOUBLE_EQ(passages[0]->distanceFromStart + passages[0]->length, passages[1]->distanceFromStart);
    // The port lies off the end of a short spur: the car drives in against the spur's points, turns at the
    // waypoint and drives out along them, so what lies beyond the waypoint is the first passage's exit and the
    // second's entry.
    EXPECT_EQ(passages[0]->orientation, Orientation::Backward);
    EXPECT_EQ(passages[1]->orientation, Orientation::Forward);
    EXPECT_GT(passages[0]->exitOffset, 1.0);
    EXPECT_DOUBLE_EQ(passages[0]->exitOffset, passages[1]->entryOffset);
}

// The point of the polyline the metres from its start, between its points in a straight line; its last point beyond.
Library::DOUBLEPOSITION PointAlong(const std::vector<Library::LONGPOSITION>& line, double metres)
{
    for (size_t i = 1; i < line.size(); ++i)
    {
        const double segment = Library::Geometry::HaversineDistance(line[i - 1], line[i]);
        if (metres <= segment && segment > 0.0)
        {
            const double share = metres / segment;
            return {line[i - 1].lX + share * (line[i].lX - line[i - 1].lX),
                    line[i - 1].lY + share * (line[i].lY - line[i - 1].lY)};
        }
        metres -= segment;
    }
    return line.back().d();
}

// The trajectory over the route's matched roads, walked point by point from its start: as long as the route within
// 1 %, and wherever the route runs on its roads each point lies where the route's own line is that far from its
// start. A road walked the wrong way, or entered at the wrong offset, is elsewhere. (The artificial elements at the
// waypoints run straight to the waypoints themselves, off the roads, which the trajectory does not leave.)
TEST_F(PositionOfflineAppenderOnMonaco, ATrajectoryAlongTheRouteFollowsItsLine)
{
    const auto route = CarRoute({PositionTest::kCasino, PositionTest::kPort, PositionTest::kStadium});
    ASSERT_NE(route, nullptr);
    const auto matched = TakeInTime(Position::MatchedTrajectory::Create(
        std::make_shared<Position::OfflineAppender>(route, Policy::Incremental, Facade(), m_engine->CommonPool())));
    ASSERT_NE(matched, nullptr);
    Position::TrajectoryImpl trajectory(matched);
    EXPECT_NEAR(trajectory.Length().value(), route->Length(), route->Length() * 0.01);

    const auto elements = Elements(*route);
    // Whether the point d metres from the start lies on an element that runs on its road.
    const auto onItsRoad = [&](double d)
    {
        size_t record = 0;
        while (record + 1 < matched->Size() && matched->GetMatchedInfo(record + 1).distanceFromStart <= d)
            ++record;
        return !elements[record]->IsArtificial();
    };
    const std::vector<Library::LONGPOSITION> line = Position::Utils::GetGeometry(route);
    size_t walked = 0;
    size_t checked = 0;
    double farthest = 0.0;  // metres from the route's point as far from its start
    do
    {
        ++walked;
        const double d = trajectory.DistanceFromStart().value();
        if (!onItsRoad(d))
            continue;
        farthest = std::max(farthest,
                            Library::Geometry::HaversineDistance(trajectory.CurrentPosition(), PointAlong(line, d)));
        ++checked;
    } while (trajectory.NextPoint() && walked < 10000);
    EXPECT_GE(checked, line.size() / 2);
    EXPECT_LT(farthest, 1.0);
}

// A route over roads of a map that is not loaded: the batch fails, and no trajectory is made of it.
TEST_F(PositionOfflineAppenderOnMonaco, ARouteWhoseRoadsCannotBeReadGivesNoTrajectory)
{
    const auto route = RoutingTest::LineRoute({{{{742000, 4374000}, {742100, 4374000}}}});
    const auto appender =
        std::make_shared<Position::OfflineAppender>(route, Policy::Incremental, Facade(), m_engine->CommonPool());
    const auto batch = appender->GetNextMatch(nullptr);
    AwaitInTime(batch);
    EXPECT_TRUE(batch.HasException());
    EXPECT_EQ(TakeInTime(Position::MatchedTrajectory::Create(appender)), nullptr);
    EXPECT_THROW(Position::OfflineAppender(nullptr, Policy::Incremental, Facade(), m_engine->CommonPool()),
                 std::invalid_argument);
}
}  // namespace
