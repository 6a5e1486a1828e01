#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Output/MapBuild.h"

#include <string>

namespace MorvaTest::BuiltMaps
{
// Ways as long as real extracts have them, each one road from end to end: a track of kTrackPoints points that
// winds inland, a ferry of kFerryPoints points out to sea from the track's end, and a short street that meets the
// track's start. The track's level-0 record stores 16-bit steps and the ferry's absolute points: each record is
// more than a kilobyte long.
//
//   const LongWaysMap map = BuildLongWaysMap();
//   Write(map.build.folder);  // then read map.network.roads[map.track] back by its id, map.build.roadOffsets[...]
struct LongWaysMap
{
    static constexpr size_t kTrackPoints = 300;
    static constexpr size_t kFerryPoints = 130;

    MapBuilder::RoadNetwork network;
    MapBuilder::MapBuild build;
    size_t track = 0;  // the roads of the network
    size_t ferry = 0;
    size_t street = 0;
};

LongWaysMap BuildLongWaysMap(const std::string& code = "deu",
                             MapBuilder::EFileBlocks blocks = MapBuilder::EFileBlocks::Brotli);
}  // namespace MorvaTest::BuiltMaps
