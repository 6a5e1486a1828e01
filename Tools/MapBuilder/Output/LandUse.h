#pragma once

#include "MapBuilder/Network/LandArea.h"
#include "MapWriter/Bytes.h"
#include "MapWriter/Folder/MapFileKind.h"
#include "MapWriter/Rectangles/LevelIndex.h"

#include <vector>

// The land-use area files of levels of detail 0 to 2 (".ne0", ".ne1", ".ne2"). Each area is cut along the 0.01
// degree cells (CellCut.h), and each piece belongs to the rectangle of its cell, whose bounds take in all its pieces'
// points: the geometry block stores them as offsets from the rectangle's south-west corner, one mesh group of
// triangles per area kind, 32-bit points. A cell has more rectangles where an area must be painted over a larger
// one of a kind that comes later (LandUse.cpp). The file's area tree halves the cells by column and row until no leaf, an
// area tile, holds more than the 255 rectangles a tile can.
namespace MapBuilder
{
// The area files by level of detail: level 0 holds every area, the coarser levels those of some size.
struct AreaLevel
{
    MapWriter::EMapFileKind kind;
    int lod;
    int64_t leastTwiceArea;  // in square 1e-5 degrees: 2000 is about 1000 square metres at middle latitudes
};

inline constexpr AreaLevel kAreaLevels[] = {
    {MapWriter::EMapFileKind::NewArea0, 0, 0},
    {MapWriter::EMapFileKind::NewArea1, 1, 2000},
    {MapWriter::EMapFileKind::NewArea2, 2, 20000},
};

inline constexpr int32_t kAreaCellSize = 1000;  // 1e-5 degree: the area tree's grid step, 0.01 degree

// The areas a level shows: those large enough for it, the extract's box of land on the globe's levels only.
std::vector<LandArea> AreasOfLevel(const std::vector<LandArea>& areas, const AreaLevel& level);
// Twice the area of the triangle, in square 1e-5 degrees.
int64_t TwiceArea(const Triangle& triangle);

// box: the map's. Throws std::runtime_error when one cell alone needs more rectangles than a tile holds.
MapWriter::Bytes EncodeLandUse(const std::vector<LandArea>& areas, const MapWriter::Bounds& box);
}  // namespace MapBuilder
