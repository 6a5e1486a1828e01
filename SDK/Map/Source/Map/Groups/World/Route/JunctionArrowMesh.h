#pragma once

#include "Map/Source/Map/Groups/World/Route/CJunctionGeometry.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Map
{
class ArrowStyle;

// The terrain height at a map position (x, y in 1e-5 degree).
using TerrainHeight = std::function<float(int32_t x, int32_t y)>;

// The raised 3D arrow along a junction's path: the flat outline lifted "elevate" + "height" above the terrain under
// each vertex (relative to the terrain under the first point, the arrow's base height), side walls "height" down
// from its rim and a border band "border" wide outside it, face, side and border in the style's colours, as one
// indexed triangle strip. Anchored at the first point: x east scaled by the cosine of its latitude, z south, in
// 1e-5 degree of latitude. It starts fading in to 0.2 over 500 ms. Null for a path of fewer than two points.
//
//   std::unique_ptr<Map::CJunctionGeometry> arrow = Map::BuildJunctionArrow(path, style, heightAt);
std::unique_ptr<CJunctionGeometry> BuildJunctionArrow(const std::vector<Library::LONGPOSITION>& path,
                                                      const ArrowStyle& style, const TerrainHeight& heightAt);
}  // namespace Map
