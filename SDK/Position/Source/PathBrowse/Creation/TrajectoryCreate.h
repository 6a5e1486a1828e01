#pragma once

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryKinds.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <memory>

namespace Position
{
struct CLocationBundle;
}  // namespace Position

namespace Routing
{
class CRouteTrace;
}  // namespace Routing

// How every consumer gets a trajectory: along the current route while the vehicle is on it, else along the roads
// ahead of the location. Each call gives a new object; the matched road sequence beneath is shared through the
// position module's trajectory cache, so consecutive calls on one road or route reuse one matching.
//
//   Position::Trajectory::Create(Policy::Incremental, bundle).Then([](auto f) {
//       if (std::unique_ptr<Position::ITrajectory> trajectory = f.GetValue())
//           Follow(*trajectory);
//   });
//
// A ready null trajectory means that none exists for the input; a failed future carries the failure of the step.
// Never waits; any thread may call.
namespace Position::Trajectory
{
using TrajectoryFuture = Library::CFuture<std::unique_ptr<ITrajectory>>;

// The bundle's position is its snapped location when that is valid, else its raw location.
TrajectoryFuture Create(Policy policy, const CLocationBundle& bundle);
// Positioned at the trace's distance from the route start; null for a trace without a route (logged).
TrajectoryFuture Create(Policy policy, const std::shared_ptr<Routing::CRouteTrace>& trace);
}  // namespace Position::Trajectory
