#include "Support/WriterFixtures/TerrainMaps.h"

#include "MapWriter/Terrain/HeightMapContainer.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <vector>

namespace MorvaTest
{
MapWriter::HeightMap PlaneHeightMap(const PlaneTerrain& plane)
{
    MapWriter::HeightMapLevel level;
    level.left = plane.left;
    level.bottom = plane.bottom;
    level.right = plane.Right();
    level.top = plane.Top();
    level.columns = plane.columns;
    level.rows = plane.rows;
    const int n = plane.samples;
    for (int row = 0; row < plane.rows; ++row)
    {
        for (int column = 0; column < plane.columns; ++column)
        {
            std::vector<int16_t> heights;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    heights.push_back(static_cast<int16_t>(plane.base + plane.east * (column * n + i) +
                                                           plane.north * ((row + 1) * n - j)));
            level.cells.emplace_back(MapWriter::PackHeights(heights));
        }
    }
    MapWriter::HeightMap map;
    map.levels = {level};
    map.cellSize = n;
    return map;
}

MapWriter::MapFolder PlaneTerrainFolder(const PlaneTerrain& plane)
{
    MapWriter::MapFolder folder = CountryMapFolder(plane.code);
    folder.files.files[MapWriter::EMapFileKind::Heightmap] =
        MapWriter::HeightMapFileWriter(PlaneHeightMap(plane), {}).Build();
    return folder;
}
}  // namespace MorvaTest
