#pragma once

#include "MapWriter/Folder/MapFolder.h"
#include "MapWriter/Names/NameFile.h"
#include "MapWriter/Roads/Level0Roads.h"
#include "MapWriter/Roads/RoadAttributes.h"
#include "MapWriter/Roads/SimplifiedRoads.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace MorvaTest::RoadMaps
{
// A country map whose box x 0..1000000, y 4000000..5000000 is one road rectangle at levels 0 and 1, its elements
// the road blocks given, written by the map writer with the newer attribute mask (AttributePositions()).
//
//   level 0 (".l2g")  element id -> level-0 road or ferry block, railways under element 11, the side-data records
//                     of a map with united rectangles under element 100
//   level 1 (".lv1")  element id -> level 1 to 3 block (the block positions set on writing)
//   ".cof", ".adr", ".g0", ".nam"  as given; absent when empty
//   ".lat"             logistics as given; absent when empty
//   ".traffic0"        the traffic file as given; absent when empty

//   sign and phoneme files as given; absent when empty
//   unitedRecords      under element 101 of level 0: the records and texts a map with united rectangles keeps in
//                      its level-2 file for signposts and exits
//   level2Features     the feature bits of the level-2 header (bit 1: time-dependent directions)
//   ".g1" to ".g4"     upperGraphs by graph level; absent when empty
// Zone bytes of a level-0 rectangle: quarter hours from UTC-12:00 in bits 0-6, daylight saving in bit 7.
constexpr uint8_t kUtcZone = 0x30;
constexpr uint8_t kTokyoZone = kUtcZone + 9 * 4;
constexpr uint8_t kBogotaZone = kUtcZone - 5 * 4;

struct RoadMap
{
    std::string code = "deu";
    bool united = true;
    uint8_t timeZone = kUtcZone;  // the level-0 rectangle's type byte
    std::map<uint8_t, MapWriter::Level0Block> level0;
    std::optional<MapWriter::RailwayBlock> railways;
    MapWriter::Bytes unitedSideData;
    std::map<uint8_t, MapWriter::Level123Block> level1;
    MapWriter::Bytes sideData;
    MapWriter::Bytes addresses;
    MapWriter::Bytes graph;
    MapWriter::Bytes names;  // ".nam", absent when empty
    uint32_t cityName = 0;   // the level-0 rectangle's city name offset: its united value, or its block's group word
    uint8_t level2Features = 0;
    MapWriter::Bytes logistics;
    MapWriter::Bytes traffic;  // ".traffic0", absent when empty
    std::map<uint8_t, MapWriter::Bytes> upperGraphs;
    MapWriter::Bytes signs;
    MapWriter::Bytes phonemes;
    MapWriter::Bytes unitedRecords;
    MapWriter::Bytes speedProfiles;  // ".spg", absent when empty
};

const MapWriter::AttributePositions& AttributePositions();

// The map's folder, its files block-compressed (zlib) or plain.
MapWriter::MapFolder Folder(const RoadMap& map, bool compressed);

// Where the united side-data records begin in the ".l2g" file; road records may point at them, as their sizes do
// not depend on it.
uint32_t UnitedSideDataOffset(const RoadMap& map);
// Where unitedRecords begins in the ".l2g" file; it depends on the sizes of the elements, not on their bytes.
uint32_t UnitedRecordsOffset(const RoadMap& map);

// A level-0 block with united rectangles and the newer attribute mask, of the roads given.
MapWriter::Level0Block UnitedLevel0Block(std::vector<MapWriter::Level0Road> roads);
// A road of two points, 10 units apart on both axes, inside the map's box.
MapWriter::Level0Road ShortRoad();

// The level-file position of the record'th road of element id of level 0: the offset its road id carries.
uint32_t Level0RoadOffset(const RoadMap& map, uint8_t element, size_t record);
}  // namespace MorvaTest::RoadMaps
