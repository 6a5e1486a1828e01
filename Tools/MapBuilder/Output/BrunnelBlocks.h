#pragma once

#include "MapBuilder/Network/RoadGuidance.h"
#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// The brunnel block of a rectangle of the level-0 file (its element kBrunnelElement), which holds the brunnels of
// the rectangle's roads: the facade hands the rectangle's box to the block's reader, and a road's points lie in
// the box of its rectangle.
namespace MapBuilder
{
inline constexpr uint8_t kBrunnelElement = 14;

// The block of the brunnels of the roads; empty when they have none.
MapWriter::Bytes EncodeBrunnelsOfRoads(const std::vector<Brunnel>& brunnels, const std::vector<uint32_t>& roads);
}  // namespace MapBuilder
