#pragma once

// Where the arrows of a dangerous turn stand: along the turn's path at 55 map units to the right of it for a turn to
// the left (direction 0), to its left otherwise, the path's points thinned to those more than √2 units apart (the
// last point left out), the offsets averaged with the previous segment's, and the first and last of more than three
// points left out. A path of fewer than two points, or of two that thin to one, gives its points themselves.
//
//   const std::vector<Library::LONGPOSITION> arrows = Morva::Map::TurnArrowPositions(turn.m_geometry, 0);

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <vector>

namespace Morva::Map
{
std::vector<Library::LONGPOSITION> TurnArrowPositions(const std::vector<Library::LONGPOSITION>& path,
                                                      std::int32_t direction);
}  // namespace Morva::Map
