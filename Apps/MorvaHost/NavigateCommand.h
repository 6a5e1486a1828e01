#pragma once

#include "MorvaHost/NavigateArguments.h"

// The host's navigate command over the maps of the engine's maps storage folder:
//
//   MorvaHost navigate "FROM" "TO" TRACE.nmea [--via PLACE] [--virtual] [--events FILE] [--svg FILE|DIR]
//                      [--analyzers warnings]
//
// The fastest car route from FROM through each PLACE to TO is navigated while the fixes of the NMEA log (a file of
// the data or resources folder) come in at their recorded times, every analyzer of the navigation module on; what
// happens is printed as the drive's event log, one line per event ("t=<ms> <kind> <fields>": fixes, navigation's
// signals, recomputes and the scout), and written to the events file when asked. --svg draws the drive
// (NavigatePicture.h), with the cameras on its route and the crossings and bends warned of, into the file or as
// route.svg into the folder; with the "signs" analyzer, each signpost list on the route is drawn beside it as
// signs-<t>.svg (SignPictures.h). With --virtual the drive
// runs on a virtual clock, so the same log gives the same events on any machine.
//
//   MorvaHost lane-assist TRACE.nmea "FROM" "TO" OUTDIR [--generator old|simple]
//
// navigates the same way on the virtual clock with the lanes analyzer on and a lane-assist view of the generator
// named following navigation's lanes: each picture it shows is written into OUTDIR as lane-assist-<t>.png, with an
// event line naming it and the lanes it highlights (LaneAssistPictures.h).
namespace MorvaHost
{
// False when the log is missing or holds no fix, no map loads, a place is not found, the route cannot be computed
// or a file cannot be written; each is printed with its reason.
bool NavigateTrace(const NavigateArguments& arguments);
}  // namespace MorvaHost
