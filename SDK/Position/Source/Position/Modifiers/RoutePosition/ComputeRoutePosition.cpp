#include "Position/Source/Position/Modifiers/RoutePosition/ComputeRoutePosition.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Creation/RoadProjection.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Position::MapMatching
{
namespace
{
// From the previous snapped point to the current one; none when there is no previous point, and none when the two
// lie no farther apart than noise moves consecutive snapped points back and forth along the road: the direction
// between them is the noise's (a walker on the zigzags of a stair, whose snapped points a metre or two apart may
// come in any order).
Library::Heading SnappedHeading(const ComputeSnapPointResult& snap)
{
    if (!snap.previousCandidate)
        return Library::Heading::Invalid;
    const Library::DOUBLEPOSITION from = snap.previousCandidate->GetPosition().d();
    const Library::DOUBLEPOSITION to = snap.currentCandidate->GetPosition().d();
    if (Library::Geometry::HaversineDistance(from, to) <= kSnappedNoise)
        return Library::Heading::Invalid;
    return from.GetHeading(to);
}

bool RunsAgainst(Library::Heading route, Library::Heading snapped)
{
    return route.IsValid() && snapped.IsValid() && std::fabs(route - snapped) >= kOppositeHeading;
}

// The passage whose span holds the distance; else the first that starts after it; else the last.
size_t FirstPassageToTry(const std::vector<units::length::meter_t>& starts, double distance, double roadLength)
{
    for (size_t i = 0; i < starts.size(); ++i)
    {
        if (starts[i].value() <= distance && distance <= starts[i].value() + roadLength)
            return i;
    }
    for (size_t i = 0; i < starts.size(); ++i)
    {
        if (starts[i].value() >= distance)
            return i;
    }
    return starts.size() - 1;
}
// Metres from the passage's start to the point when the point lies on it. A passage of one point is where the route
// only touches the road (its end at a junction): the point lies there when it is that point, to the position units
// snapped points are rounded to (about 1.1 m each way).
std::optional<double> AlongPassage(const ITrajectory::IView& passage, const Library::DOUBLEPOSITION& point)
{
    constexpr double kTouchMetres = 2.0;
    if (passage.Size() == 1)
    {
        if (Library::Geometry::HaversineDistance(passage[0].d(), point) <= kTouchMetres)
            return 0.0;
        return std::nullopt;
    }
    const Trajectory::RoadProjection onRoad = Trajectory::ProjectOntoRoad(passage, point, /*clampEnds=*/false);
    if (onRoad.distance >= 0.0 && onRoad.t >= 0.0 && onRoad.t <= 1.0)
        return onRoad.along;
    return std::nullopt;
}
}  // namespace

RoutePosition MeasureOnRoute(ITrajectory& route, uint32_t routeId, const ComputeSnapPointResult& snap)
{
    const auto road = snap.currentCandidate->GetRoadData();
    if (!road || !route.IsPartOfTrajectory(road->GetId()))
        return RoutePosition::OutOfRoute();
    if (RunsAgainst(route.CurrentHeading(), SnappedHeading(snap)))
        return RoutePosition::OutOfRoute();

    const double distance = route.DistanceFromStart().value();
    const std::vector<units::length::meter_t> starts = route.DistanceFromStart(road->GetId());
    const std::vector<std::unique_ptr<ITrajectory::IView>> views = route.GetGeometryView(road->GetId());
    const size_t passages = std::min(starts.size(), views.size());
    if (passages == 0)
        return RoutePosition::OutOfRoute();
    const Library::DOUBLEPOSITION point = snap.currentCandidate->GetPosition().d();
    for (size_t i = FirstPassageToTry(starts, distance, road->GetRoadLength()); i < passages; ++i)
    {
        if (const std::optional<double> along = AlongPassage(*views[i], point))
        {
            RoutePosition position = RoutePosition::OnRoute();
            position.routeId = routeId;
            position.distance = starts[i].value() + *along;
            return position;
        }
    }
    return RoutePosition::OutOfRoute();
}

Library::CFuture<RoutePosition> ComputeRoutePosition(Trajectory::CTrajectoryFactory& trajectories,
                                                     std::shared_ptr<Routing::CRouteTrace> trace,
                                                     const ComputeSnapPointResult& snap,
                                                     std::weak_ptr<const void> owner)
{
    const uint32_t routeId = trace && trace->GetRoute() ? trace->GetRoute()->GetId() : RoutePosition::kNoRouteId;
    return trajectories.Create(Trajectory::Policy::Incremental, trace)
        .Then(
            "RoutePosition",
            [snap, owner = std::move(owner), routeId](Library::CFuture<std::unique_ptr<ITrajectory>> created)
            {
                if (owner.expired())
                    throw std::logic_error("Road snapping doesnt exist");
                const std::unique_ptr<ITrajectory> route = created.GetValue();
                if (!route)
                    return RoutePosition::OutOfRoute();
                return MeasureOnRoute(*route, routeId, snap);
            },
            trajectories.Pool());
}
}  // namespace Position::MapMatching
