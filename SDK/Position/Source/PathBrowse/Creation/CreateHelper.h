#pragma once

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"

#include <memory>

namespace Position::Trajectory
{
class TrajectoryCache;
}  // namespace Position::Trajectory

// The steps of the factory's trajectories from a location bundle.
namespace Position::Trajectory::CreateHelper
{
// The road trajectory of the cache. Built from the bundle's road when the cache is empty: left at its start (where
// the vehicle is), null when nothing can be matched there. Already held: placed at the bundle when its road is on
// it or a road search finds one of its roads there, else the whole provider is cleared and the road trajectory
// built anew from the bundle. The factory gives the roads and the caches; it outlives the steps.
TrajectoryFuture GetTrajectoryFromCache(CTrajectoryFactory& factory, const std::shared_ptr<TrajectoryCache>& cache,
                                        Policy policy, const CLocationBundle& bundle);
// At the bundle's position on the first passage of its road, which must be part of the trajectory.
void SetTrajectoryPosition(ITrajectory& trajectory, const CLocationBundle& bundle);
}  // namespace Position::Trajectory::CreateHelper
