#pragma once

#include "Position/Source/Position/Interpolation/TrajectoryPath.h"

#include <cstdint>

namespace Position
{
class ITrajectory;
}

namespace Position::Details
{
// The path ahead from the trajectory's current point: as far as 300 km/h reaches in the prediction time, and
// always through a whole tunnel, the budget counting anew from its exit. Moves the trajectory's cursor. Empty
// without a trajectory.
TrajectoryPath BuildPathAhead(ITrajectory* trajectory, int32_t predictionTime);
}  // namespace Position::Details
