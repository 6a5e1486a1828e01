#pragma once

namespace Position::Trajectory
{
class TrajectoryCacheProvider;

// The position module's process-wide trajectory cache, cleared when the module is deinitialised: what trajectory
// creation shares between all its callers.
TrajectoryCacheProvider& ModuleTrajectoryCache();
}  // namespace Position::Trajectory
