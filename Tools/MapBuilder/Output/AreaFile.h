#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Bytes.h"
#include "MapWriter/Rectangles/LevelIndex.h"

#include <vector>

// The land-use area file of level of detail 0 (".ne0"). An area belongs to the rectangle of the square cell of its
// first point, whose bounds take in all its areas' points: the geometry block stores them as offsets from the
// rectangle's south-west corner, one mesh group of triangles per area kind, 32-bit points. The rectangles make one
// area tile, the only leaf of the file's area tree; the cells grow until the tile's 255 rectangles hold them.
namespace MapBuilder
{
// box: the map's. Throws std::runtime_error when the areas need more rectangles than a tile holds.
MapWriter::Bytes EncodeAreaFile(const std::vector<LandArea>& areas, const MapWriter::Bounds& box);
}  // namespace MapBuilder
