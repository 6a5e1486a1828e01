#pragma once

#include "MorvaHost/PositionArguments.h"

// The host's replay command over the maps of the engine's maps storage folder:
//
//   MorvaHost replay TRACE.nmea [--route "FROM" "TO"]
//
// The NMEA log (a file of the data or resources folder) is replayed through the position module at its recorded
// pace; each fix the module publishes is printed with the replay's progress: the raw and the road-snapped position, the
// road's name, the speed and the course. With a route (computed as the route command computes it) the module follows it
// and each fix also gives its metres from the route start and whether it is on the route.
namespace MorvaHost
{
// False when the log is missing or holds no fix, no map loads, the route cannot be computed, or the replay stalls;
// each is printed with its reason.
bool ReplayTrace(const PositionArguments& arguments);
}  // namespace MorvaHost
