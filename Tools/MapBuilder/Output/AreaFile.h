#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Bytes.h"
#include "MapWriter/Rectangles/LevelIndex.h"

#include <vector>

// The land-use area file of level of detail 0 (".ne0"). An area belongs to the rectangle of the 0.01 degree cell of
// its first point, whose bounds take in all its areas' points: the geometry block stores them as offsets from the
// rectangle's south-west corner, one mesh group of triangles per area kind, 32-bit points. The file's area tree
// halves the cells by column and row until no leaf, an area tile, holds more than the 255 rectangles a tile can.
namespace MapBuilder
{
// box: the map's. Throws std::runtime_error when one cell alone needs more rectangles than a tile holds.
MapWriter::Bytes EncodeAreaFile(const std::vector<LandArea>& areas, const MapWriter::Bounds& box);
}  // namespace MapBuilder
