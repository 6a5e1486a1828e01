#pragma once

#include "MorvaHost/TripsArguments.h"

// The host's trip log commands over the maps of the engine's maps storage folder and the trip log in its waylog
// storage folder ("res/waylog" of the data folder):
//
//   MorvaHost trips record TRACE.nmea [--virtual]
//   MorvaHost trips list [--json] [--svg OUT.svg]
//
// record replays the NMEA log (a file of the data or resources folder) at its recorded pace through the position
// module, whose fixes the trip log records as an application's would, with navigation naming the country of each
// street; each trip is printed as it starts and as it is saved in its group or discarded, and recording stops at
// the log's end. list prints the groups and their trips (TripListing.h), with --json as one line of JSON too, and
// with --svg draws the preview of the trip that ended last over the map's roads.
namespace MorvaHost
{
// False when the log is missing or holds no fix, no map loads, the replay stalls, the last trip is not closed within
// 60 s, or a trip kept could not be stored (a full disk); each is printed with its reason.
bool RecordTrips(const TripsArguments& arguments);
// False when there is no trip to draw or the picture cannot be written, with the reason.
bool ListTrips(const TripsArguments& arguments);
}  // namespace MorvaHost
