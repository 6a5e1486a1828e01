#pragma once

#include "Map/Source/Map/Groups/World/Roads/Labels/CRoadSignData.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/CStreetNameData.h"
#include "Map/Source/Map/Utils/Tiles/CTile.h"

#include <vector>

namespace Map
{
// The street names and road-number shields of one render tile, as one extraction found them.
struct RoadNamesTile
{
    CTile tile;
    std::vector<CStreetNameData> streetNames;
    std::vector<CRoadSignData> roadSigns;
};
}  // namespace Map
