#pragma once

#include "MapBuilder/Extract/CityCentre.h"
#include "MapWriter/Bytes.h"
#include "MapWriter/Folder/MapFileKind.h"
#include "MapWriter/Rectangles/LevelIndex.h"

#include <map>
#include <vector>

// The area files that hold the map's city centres, one per level of detail 0 to 2 (".ar2", ".ar1", ".ar0"): one
// area cell over the map's box, whose rectangle holds a city-centre block (element 40) of the places the level
// shows, their names in the name file. The level-0 file also holds address-point sections (element 60) that name
// the map's blocks of house numbers in ".anh", where the reverse geocoder finds the nearest house.
namespace MapBuilder
{
struct CentreLevel
{
    MapWriter::EMapFileKind kind;
    int lod;
    EPlace smallest;  // the level shows the places down to this kind
};

inline constexpr CentreLevel kCentreLevels[] = {
    {MapWriter::EMapFileKind::Area2, 0, EPlace::Quarter},
    {MapWriter::EMapFileKind::Area1, 1, EPlace::Town},
    {MapWriter::EMapFileKind::Area0, 2, EPlace::City},
};

// A block of house numbers in ".anh": where it starts and the box of its houses.
struct AddressBlockPlace
{
    uint32_t position = 0;
    MapWriter::Bounds box;
};

// nameOffsets by centre; box: the map's, as its header gives it. With address blocks the level-0 file is a grid of
// cells of about 500 m (wider in a box so wide that the grid would pass about four million cells), each naming the
// blocks whose houses it meets; else each file is one cell. The cells are held as many as have content, whatever
// the box. No file for a level with neither centres nor address points.
std::map<MapWriter::EMapFileKind, MapWriter::Bytes>
EncodeCityCentreFiles(const std::vector<CityCentre>& centres, const std::vector<uint32_t>& nameOffsets,
                      const MapWriter::Bounds& box, const std::vector<AddressBlockPlace>& addressBlocks = {});
}  // namespace MapBuilder
