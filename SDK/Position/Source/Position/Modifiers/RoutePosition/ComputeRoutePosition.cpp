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
// The position units snapped points are rounded to put them this far from their road (about 1.1 m each way).
constexpr double kTouchMetres = 2.0;

// Metres from the passage's start to the point when the point lies on it. A passage of one point is where the route
// only touches the road (its end at a junction): the point lies there when it is that point. Off the passage's
// line by more than the rounding counts only when the point is known to be on that road (onItsRoad).
std::optional<double> AlongPassage(const ITrajectory::IView& passage, const Library::DOUBLEPOSITION& point,
                                   bool onItsRoad = true)
{
    if (passage.Size() == 1)
    {
        if (Library::Geometry::HaversineDistance(passage[0].d(), point) <= kTouchMetres)
            return 0.0;
        return std::nullopt;
    }
    const Trajectory::RoadProjection onRoad = Trajectory::ProjectOntoRoad(passage, point, /*clampEnds=*/false);
    if (onRoad.distance >= 0.0 && onRoad.t >= 0.0 && onRoad.t <= 1.0 && (onItsRoad || onRoad.distance <= kTouchMetres))
        return onRoad.along;
    return std::nullopt;
}

// The passage of the road that the trajectory entered at entry (the latest that starts no later).
std::optional<size_t> PassageEnteredAt(const std::vector<units::length::meter_t>& starts, double entry)
{
    std::optional<size_t> found;
    for (size_t i = 0; i < starts.size() && starts[i].value() <= entry + kTouchMetres; ++i)
        found = i;
    return found;
}

// Where the route comes back to a node it passed before (a ring entered and left at one node, a loop round a
// block), a point at that node lies on both passes, and on different roads of them: the snapped road may be of the
// pass the vehicle is not on. The route from the current distance up to this far ahead is looked at first, so that
// the vehicle moves on along the pass it drives.
constexpr double kReachAhead = 100.0;  // metres

// Metres from the route's start to the point, where it lies on the route from the current distance (less the
// noise) to the reach ahead; the nearest to the current distance.
std::optional<double> AlongTheRouteAhead(const ITrajectory& route, const Library::DOUBLEPOSITION& point)
{
    const std::unique_ptr<ITrajectory> walk = route.Clone();
    const double distance = route.DistanceFromStart().value();
    double entry = distance;
    for (std::shared_ptr<MapReader::IRoadSimple> road = walk->CurrentRoad(); road && entry <= distance + kReachAhead;
         road = walk->NextRoad(), entry = walk->DistanceFromStart().value())
    {
        const std::vector<units::length::meter_t> starts = walk->DistanceFromStart(road->GetId());
        const std::vector<std::unique_ptr<ITrajectory::IView>> views = walk->GetGeometryView(road->GetId());
        const std::optional<size_t> passage = PassageEnteredAt(starts, entry);
        if (!passage || *passage >= views.size())
            continue;
        const std::optional<double> along = AlongPassage(*views[*passage], point, /*onItsRoad=*/false);
        if (!along)
            continue;
        const double at = starts[*passage].value() + *along;
        if (at >= distance - kSnappedNoise && at <= distance + kReachAhead)
            return at;
    }
    return std::nullopt;
}
}  // namespace

RoutePosition MeasureOnRoute(ITrajectory& route, uint32_t routeId, const ComputeSnapPointResult& snap, EMover mover)
{
    const auto road = snap.currentCandidate->GetRoadData();
    if (!road || !route.IsPartOfTrajectory(road->GetId()))
        return RoutePosition::OutOfRoute();
    if (mover == EMover::Vehicle && RunsAgainst(route.CurrentHeading(), SnappedHeading(snap)))
        return RoutePosition::OutOfRoute();

    const double distance = route.DistanceFromStart().value();
    const std::vector<units::length::meter_t> starts = route.DistanceFromStart(road->GetId());
    const std::vector<std::unique_ptr<ITrajectory::IView>> views = route.GetGeometryView(road->GetId());
    const size_t passages = std::min(starts.size(), views.size());
    if (passages == 0)
        return RoutePosition::OutOfRoute();
    const Library::DOUBLEPOSITION point = snap.currentCandidate->GetPosition().d();
    if (const std::optional<double> ahead = AlongTheRouteAhead(route, point))
    {
        RoutePosition position = RoutePosition::OnRoute();
        position.routeId = routeId;
        position.distance = *ahead;
        return position;
    }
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
    const EMover mover =
        trace && trace->GetCurrentVehicleType() == Routing::Pedestrian ? EMover::Walker : EMover::Vehicle;
    return trajectories.Create(Trajectory::Policy::Incremental, trace)
        .Then(
            "RoutePosition",
            [snap, owner = std::move(owner), routeId, mover](Library::CFuture<std::unique_ptr<ITrajectory>> created)
            {
                if (owner.expired())
                    throw std::logic_error("Road snapping doesnt exist");
                const std::unique_ptr<ITrajectory> route = created.GetValue();
                if (!route)
                    return RoutePosition::OutOfRoute();
                return MeasureOnRoute(*route, routeId, snap, mover);
            },
            trajectories.Pool());
}
}  // namespace Position::MapMatching
