#pragma once

#include "MapBuilder/Extract/CityCentre.h"
#include "MapWriter/Bytes.h"
#include "MapWriter/Folder/MapFileKind.h"
#include "MapWriter/Rectangles/LevelIndex.h"

#include <map>
#include <vector>

// The area files that hold the map's city centres, one per level of detail 0 to 2 (".ar2", ".ar1", ".ar0"): one
// area cell over the map's box, whose rectangle holds a city-centre block (element 40) of the places the level
// shows, their names in the name file.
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

// nameOffsets by centre; box: the map's, as its header gives it. No file for a level without centres.
std::map<MapWriter::EMapFileKind, MapWriter::Bytes> EncodeCityCentreFiles(const std::vector<CityCentre>& centres,
                                                                          const std::vector<uint32_t>& nameOffsets,
                                                                          const MapWriter::Bounds& box);
}  // namespace MapBuilder
