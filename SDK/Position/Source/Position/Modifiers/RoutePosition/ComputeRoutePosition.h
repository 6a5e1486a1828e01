#pragma once

#include "Position/Source/Position/Modifiers/RoutePosition/RoutePosition.h"
#include "Position/Source/Position/Modifiers/SnapPoint/SnapPoint.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <memory>

namespace Routing
{
class CRouteTrace;
}  // namespace Routing

namespace Position
{
class ITrajectory;
}  // namespace Position

namespace Position::Trajectory
{
class CTrajectoryFactory;
}  // namespace Position::Trajectory

// Where a snapped point lies on the route being followed: on the route at a distance from its start, or off it
// (its road is not on the route, or travel runs against it).
//
//   ComputeRoutePosition(trajectories, trace, snap, owner).Then([](auto f) { const RoutePosition position =
//   f.GetValue(); ... }, Library::InlineExecutor());
namespace Position::MapMatching
{
// Two headings this far apart or more (a U-turn) put the point off the route.
constexpr double kOppositeHeading = 170.0;  // degrees
// Noise moves consecutive snapped points back and forth along the road by up to this; a step no longer has no
// direction of travel.
constexpr double kSnappedNoise = 5.0;  // metres

// The route's trajectory from the factory; trace: a copy the caller gives up; snap.currentCandidate must be present.
// Fails with std::logic_error "Road snapping doesnt exist" once owner has expired, and with the failure of the
// route's trajectory.
Library::CFuture<RoutePosition> ComputeRoutePosition(Trajectory::CTrajectoryFactory& trajectories,
                                                     std::shared_ptr<Routing::CRouteTrace> trace,
                                                     const ComputeSnapPointResult& snap,
                                                     std::weak_ptr<const void> owner);

// The measuring step on the route's trajectory, positioned at the trace's distance from the route start.
// Who travels: a walker's snapped heading tells nothing of running against the route (a stair's zigzags, footways
// walked either way, a turn on the spot, steps within the noise), so only a vehicle's puts it off the route.
enum class EMover
{
    Vehicle,
    Walker,
};
RoutePosition MeasureOnRoute(ITrajectory& route, uint32_t routeId, const ComputeSnapPointResult& snap,
                             EMover mover = EMover::Vehicle);
}  // namespace Position::MapMatching
