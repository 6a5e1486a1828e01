#pragma once

#include "MapBuilder/Extract/BorderLine.h"
#include "MapBuilder/Extract/Extract.h"
#include "MapBuilder/Network/LandArea.h"
#include "MapBuilder/Network/RoadGuidance.h"
#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Osm/DrivingSideTags.h"
#include "MapBuilder/Output/BuildingFile.h"
#include "MapBuilder/Output/LandmarkFile.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapBuilder/Report/Progress.h"

#include "MapWriter/Folder/MapFolder.h"

#include <optional>
#include <string>
#include <vector>

namespace MapBuilder
{
// What the builder makes of an OpenStreetMap extract: what it read and built on the way, and the map folder (its
// code's, of the version of the extract's newest way, with the search index) and the world map of the extract's
// borders ("wcl"; none without borders), both in memory, to be staged into a maps storage folder.
struct ExtractMap
{
    Extract extract;
    RoadNetwork network;
    RoadGuidance guidance;
    std::vector<LandArea> areas;
    std::vector<Footprint> buildings;
    std::vector<LandmarkSite> landmarks;
    std::vector<BorderLine> borders;
    MapSide side;
    MapBuild map;
    std::optional<MapWriter::MapFolder> world;
};

// The extract at the path built as the map of the code (three letters or digits, five for a regional map); each step
// told to progress. Throws what the reading and building throw (a file that is no extract, a ring it cannot cut).
//
//   MapBuilder::Progress progress;
//   const MapBuilder::ExtractMap built = MapBuilder::BuildExtractMap("monaco.osm.pbf", "mco", progress);
//   MapBuilder::StagedMapFolder(storage, built.map.folder).Publish();
ExtractMap BuildExtractMap(const std::string& path, const std::string& code, Progress& progress);
}  // namespace MapBuilder
