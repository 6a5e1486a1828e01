/*
 * Generates the strips into one shared list and records where each begins and how long it is, from
 * the list's size before and after.
 */
#include "Map/Source/Map/Groups/World/Terrain/TerrainIndexPatterns.h"

namespace Map
{
TerrainIndexPatterns::TerrainIndexPatterns(int verticesPerSide)
{
    CIndexGenerator generator(verticesPerSide, indices);
    const auto add = [&](int level, int type)
    {
        offset[level][type] = static_cast<int32_t>(indices.size());
        generator.GenerateIndices(static_cast<uint16_t>(level), static_cast<ECellBorderType>(type));
        size[level][type] = static_cast<int32_t>(indices.size()) - offset[level][type];
    };
    for (int level = 0; level < kCoarsestLevel; ++level)
        for (int type = 0; type < kCellBorderTypeCount; ++type)
            add(level, type);
    // Recorded even for a cell too small for level 3: the offset is then the list's end and the
    // size stays 0.
    offset[kCoarsestLevel][0] = static_cast<int32_t>(indices.size());
    if (verticesPerSide >= (1 << kCoarsestLevel) + 1)
        add(kCoarsestLevel, 0);
}
}  // namespace Map
