#pragma once

#include "Map/Source/Map/Groups/World/Roads/Labels/RoadNamesTile.h"

#include <cstdint>
#include <vector>

namespace MapReader
{
class CSDKMapReader;
}  // namespace MapReader

namespace MorvaTest
{
// The street names and shields of every road tile of the built Monaco at the level, extracted as the roads layer
// extracts them, into render tiles of the side (map units).
std::vector<Map::RoadNamesTile> SplitMonacoRoadNames(MapReader::CSDKMapReader& reader, int level,
                                                     int32_t tileSide = 2500);
}  // namespace MorvaTest
