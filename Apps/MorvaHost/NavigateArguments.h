#pragma once

#include "Navigation/Source/Interface/ISDKNavigation.h"

#include <cstddef>
#include <string>
#include <vector>

// The words of the host's navigate command after "navigate":
//
//   "FROM" "TO" TRACE.nmea [--via PLACE] [--virtual] [--events FILE] [--svg FILE|DIR] [--sound] [--wav FILE]
//   [--voice DIR] [--analyzers NAME,...]
//
// --analyzers switches on analyzers beyond the engine's own, by name: "pois" (the places along the route),
// "nearby" (the places near the vehicle), "exits" (the motorway exits ahead),
// "signs" and "directions", "lanes" (the lanes to take at the junctions ahead) and "dangerous-turns" (the bends ahead
// too sharp for the vehicle's speed).
// The ends and the stops on the way are texts the search module finds, or "LAT, LON" in degrees; --via may come
// more than once, each stop in the order given. The options come in any order; the first word that is none of them
// starts the host's folders.
//
// The words of the host's lane-assist command after "lane-assist", a navigate on the virtual clock with the lanes
// analyzer on that writes each picture of a lane-assist view into the folder:
//
//   TRACE.nmea "FROM" "TO" OUTDIR [--generator old|simple]
namespace MorvaHost
{
struct NavigateArguments
{
    std::string from;
    std::string to;
    std::vector<std::string> via;
    std::string trace;  // the NMEA log driven
    bool virtualClock = false;
    std::string eventsFile;  // empty: the events are only printed
    bool sound = false;      // the instructions and warnings heard, their sounds' timeline among the events
    std::string wavFile;     // empty: nothing written; else what is heard, into it at its times (sound or not)
    std::string voice;       // the voice's folder of what is heard; the audio module's choice without
    std::string svgFile;     // empty: no picture; a folder: the drive's picture and a picture per lanes result
    bool warnings = false;   // the warnings of the road ahead too (limits, cameras, crossings)
    std::vector<Navigation::ISDKNavigation::ENaviAnalyzer> analyzers;
    std::string laneAssistFolder;         // empty: no lane-assist view; else each of its pictures as a PNG in it
    bool oldLaneAssistGenerator = false;  // the old generator draws them instead of the simple one
};

struct NavigateWords
{
    NavigateArguments arguments;
    size_t used = 0;    // words taken from the list
    std::string error;  // empty when the words make the command
};

NavigateWords ReadNavigateWords(const std::vector<std::string>& words);
NavigateWords ReadLaneAssistWords(const std::vector<std::string>& words);

// The commands with their words, as the usage text shows them.
extern const char* const kNavigateUsage;
extern const char* const kLaneAssistUsage;
}  // namespace MorvaHost
