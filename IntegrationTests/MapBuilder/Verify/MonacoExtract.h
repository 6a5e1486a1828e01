#pragma once

#include "MapBuilder/Network/AreaBuilder.h"
#include "MapBuilder/Network/Lanes.h"
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Network/RoadGuidance.h"
#include "MapBuilder/Osm/SearchExtras.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapBuilder/Output/PoiTree.h"

#include "Support/Samples/OsmBlobs.h"

#include <string>
#include <vector>

// The Monaco extract as the builder reads it, its house numbers placed on its roads, for the tests that build its
// map.
namespace MorvaTest
{
inline const MapBuilder::MapIdentity kMonacoMap{"mco", 2016, 3};

struct MonacoExtract
{
    MapBuilder::RoadNetwork network;
    std::vector<MapBuilder::CityCentre> centres;
    std::vector<MapBuilder::LandArea> areas;
    std::vector<MapBuilder::Poi> pois;
    MapBuilder::SearchExtras extras;
    MapBuilder::RoadGuidance guidance{};

    // The map with a search index without the extract's postal codes and place names in other languages.
    MapBuilder::MapBuild Build() const;
    // The map with the full search index, as the builder's command line writes it.
    MapBuilder::MapBuild BuildSearchable() const;
};

// path: the extract, by default Monaco as OpenStreetMap has it; counts: whether the lanes of ways with lane counts
// alone are written.
MonacoExtract ReadMonacoExtract(const std::string& path = OsmExtractPath(),
                                MapBuilder::ELaneCounts counts = MapBuilder::ELaneCounts::Leave);
}  // namespace MorvaTest
