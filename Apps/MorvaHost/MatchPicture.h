#pragma once

#include "MorvaHost/MatchReport.h"
#include "MorvaHost/RouteSvg.h"

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <map>
#include <vector>

// What the picture of a matched trace shows over the trace: the trace (its fixes in order) is the picture's path over
// the map's roads (RouteSvg.h), the roads matched to it lie over it, each chain of them one path in driving order, and
// the first fix of each stretch that no road explains is marked.
//
//   const MorvaHost::PictureOverlay overlay = MatchOverlay(report, trace, ReadMatchedRoads(reader, report));
//   const std::string svg = DrawRouteSvg(RoadsIn(reader, box), trace, {}, overlay, "trace");
namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace MorvaHost
{
using RoadLines = std::map<MapReader::CObjectId, std::vector<Library::LONGPOSITION>>;

// The points of every road of the report; a road that cannot be read throws.
RoadLines ReadMatchedRoads(MapReader::ISDKMapReader& reader, const MatchReport& report);

// The matched roads' chains (paths "matched-S", "matched-S-C" where a stretch has more than one chain) and the marks
// "unexplained-F"; the lines must hold every road of the report and the trace every fix.
PictureOverlay MatchOverlay(const MatchReport& report, const std::vector<Library::LONGPOSITION>& trace,
                            const RoadLines& lines);
}  // namespace MorvaHost
