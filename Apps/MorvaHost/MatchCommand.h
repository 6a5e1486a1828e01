#pragma once

#include "MorvaHost/MatchArguments.h"

// The host's map matching command over the maps of the engine's maps storage folder:
//
//   MorvaHost match TRACE.nmea [--svg OUT.svg]
//
// Reads the fixes of the NMEA log (a file of the data or resources folder) and matches the whole trace to the roads
// after the fact, as an application's map matching request does (the candidates of every fix within 32 m, the
// hidden-Markov-model matcher), then fills in the roads driven between the matched ones. Prints each stretch
// matched with its fixes and confidence and the roads driven over it in order, each with the fixes matched to it,
// and each stretch of fixes that no road explains; with --svg draws the matched roads over the trace and the map's
// roads.
namespace MorvaHost
{
// False when the log is missing or holds no fix, no map loads, the matching fails or takes longer than 5 minutes,
// or the picture cannot be written; each with its reason.
bool MatchRecordedTrace(const MatchArguments& arguments);
}  // namespace MorvaHost
