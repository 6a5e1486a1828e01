#pragma once

#include "MorvaHost/PositionArguments.h"

// The host's drive command over the maps of the engine's maps storage folder:
//
//   MorvaHost drive "FROM" "TO" TRACE.nmea [--speedup N]
//
// The car route between the ends (computed as the route command computes it) is driven by the simulated route
// source at the speed of its roads (N times that with --speedup), one fix a second, and each fix is written through
// the position logger to the NMEA log (a file of the data folder), which the replay command plays back. The drive's
// progress is printed as it goes.
namespace MorvaHost
{
// False when no map loads, the route cannot be computed, the log cannot be written or the drive stalls; each is
// printed with its reason.
bool DriveRoute(const PositionArguments& arguments);
}  // namespace MorvaHost
