/*
 * Finds a junction's index by binary search over the ascending record offsets, then climbs from
 * its level-1 cell through the parent tables to the level asked for.
 */
#include "MapReader/Source/MapReader/Overlay/OverlayCells.h"

#include <algorithm>

namespace MapReader
{
std::optional<uint32_t> OverlayCells::Find(uint32_t offset) const
{
    const auto found = std::lower_bound(junctionOffsets.begin(), junctionOffsets.end(), offset);
    if (found == junctionOffsets.end() || *found != offset)
        return std::nullopt;
    return static_cast<uint32_t>(found - junctionOffsets.begin());
}

uint32_t OverlayCells::CellOf(uint32_t junction, size_t level) const
{
    uint32_t cell = cells[junction];
    // Level 1 takes no step; level 3 goes through parents[0], then parents[1].
    for (size_t up = 1; up < level; ++up)
        cell = parents[up - 1][cell];
    return cell;
}
}  // namespace MapReader
