#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace Map
{
// The levels of detail of a frame's cells by (column, row), lowered where needed so that cells sharing an edge differ
// by at most one level: a strip stitches an edge to a neighbour one level coarser only, and two levels apart its
// extra vertices would stand off the coarser edge and open a crack.
//
//   std::map<std::pair<int64_t, int64_t>, int> levels{{{0, 0}, 0}, {{1, 0}, 3}};
//   Map::LimitLevelSteps(levels);                 // {1, 0} now draws at level 1
void LimitLevelSteps(std::map<std::pair<int64_t, int64_t>, int>& levels);
}  // namespace Map
