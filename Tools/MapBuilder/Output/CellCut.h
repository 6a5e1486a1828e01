#pragma once

#include "MapBuilder/Network/LandArea.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// Triangles cut along the area tree's 0.01 degree cells, so that no area rectangle reaches beyond its cell.
namespace MapBuilder
{
using AreaCell = std::pair<int32_t, int32_t>;  // column, row from the origin

// The cell of a coordinate counted from the origin's.
int32_t AreaCellOf(int32_t coordinate, int32_t from);

// The triangle cut along the cells' lines from origin, its pieces fanned into triangles and appended by cell; pieces
// without area are left out.
void CutIntoCells(const Triangle& triangle, const GeoPoint& origin, std::map<AreaCell, std::vector<Triangle>>& cells);
}  // namespace MapBuilder
