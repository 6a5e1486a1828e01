#pragma once

#include "MapBuilder/Extract/CityCentre.h"
#include "MapBuilder/Extract/Poi.h"
#include "MapBuilder/Network/LandArea.h"
#include "MapBuilder/Network/RoadGuidance.h"
#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Output/BuildingFile.h"
#include "MapBuilder/Output/LandmarkFile.h"
#include "MapBuilder/Output/RoutingGraph.h"
#include "MapBuilder/Output/SimplifiedLevelFile.h"
#include "MapWriter/Folder/MapFolder.h"
#include "MapWriter/Rectangles/LevelIndex.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The map folder of a road network (its roads with their house numbers), its city centres, land-use areas and points
// of interest, every file written by the map writer and block-compressed (Brotli), with the offsets the map gave the
// network's roads, junctions and house numbers.
//
//   MapBuild map = BuildMap(network, centres, areas, pois, {"mco", 2016, 3});
//   MapWriter::WriteMapFolder(storage, map.folder);  // storage/mco.osm.2016.03/mco.l2g ...
namespace MapBuilder
{
struct MapIdentity
{
    std::string code;  // three letters, the map's code
    int year = 0;      // of the extract's data
    int month = 0;
    bool leftHandTraffic = false;  // the side the map's traffic keeps to, as its header gives it
};

// How the map's files are stored: block-compressed as the engine's maps are, or plain, as the engine opens them
// with plain file handling.
enum class EFileBlocks
{
    Brotli,
    Plain,
};

struct MapBuild
{
    MapWriter::MapFolder folder;
    std::vector<uint32_t> roadOffsets;  // by road: the level-0 file offset its road id carries
    std::vector<uint32_t> roadTiles;    // by road: the level-0 file offset its tile's id carries
    JunctionOffsets junctionOffsets;    // by graph level, by junction: its record in the level's graph file
    std::vector<std::vector<uint32_t>> nameOffsets;              // by road: its names' records in the name file
    std::vector<uint32_t> roadNumberOffsets;  // by road: its numbers' record in the name file, kNoSideRecord for none
    std::vector<uint32_t> houseNameOffsets;                      // by house: its number's record in the name file
    std::vector<uint32_t> houseStreetOffsets;  // by house standing alone: its street's record, else kNoSideRecord
    std::vector<uint32_t> centreNameOffsets;                     // by city centre: its name's record in the name file
    MapWriter::Bounds box;                                       // the map's, as its header gives it
    std::map<int, std::vector<SimplifiedRoad>> simplifiedRoads;  // by level of detail, 1 and 2
    std::vector<uint32_t> poiOffsets;                            // by POI: its level-0 record in the POI file
    RoadGuidance guidance;                                       // as the map holds it
    std::vector<uint32_t> signOffsets;                           // by road: its sign record, all ones for none
    std::vector<uint32_t> laneOffsets;                           // by road: its lane record, all ones for none
    std::map<std::string, uint32_t> signTextOffsets;             // by text of a sign: its name record
    std::vector<Footprint> buildings;                            // as the 2D city file holds them
};

// A map file's content block-compressed as the builder stores its files.
MapWriter::Bytes CompressedMapFile(MapWriter::Bytes content);

// change: Level0JunctionChange, for a map whose graph lies; none for the map of the network. guidance: the records
// beside the roads (Guidance.h); none for a map of roads alone. buildings: the 2D city file's (BuildingFile.h);
// landmarks: the landmark file's (LandmarkFile.h).
MapBuild BuildMap(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                  const std::vector<LandArea>& areas, const std::vector<Poi>& pois, const MapIdentity& identity,
                  EFileBlocks blocks = EFileBlocks::Brotli, const Level0JunctionChange& change = {},
                  const RoadGuidance& guidance = {}, const std::vector<Footprint>& buildings = {},
                  const std::vector<LandmarkSite>& landmarks = {});
}  // namespace MapBuilder
