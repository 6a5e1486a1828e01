#pragma once

#include "Map/Source/Map/Groups/World/Terrain/CIndexGenerator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Map
{
// Every strip a terrain cell draws, one after the other in one list: levels 0 to 2 with their 16 border types in
// order, then level 3 with type 0 only (a cell that coarse stitches nothing). For 33 vertices a side 48383 indices.
//
//   const Map::TerrainIndexPatterns patterns(33);
//   draw(patterns.indices.data() + patterns.offset[level][type], patterns.size[level][type]);
struct TerrainIndexPatterns
{
    static constexpr int kLevels = 4;
    static constexpr int kCoarsestLevel = kLevels - 1;

    explicit TerrainIndexPatterns(int verticesPerSide);

    std::vector<uint16_t> indices;
    // [level][border type]: the first index of the pattern and its count; level 3 fills [3][0] only, 0 indices
    // for a cell of fewer than 9 vertices a side.
    std::array<std::array<int32_t, kCellBorderTypeCount>, kLevels> offset{};
    std::array<std::array<int32_t, kCellBorderTypeCount>, kLevels> size{};
};
}  // namespace Map
