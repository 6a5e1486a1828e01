/*
 * Samples a height formula over a grid of cells into a one-level height map and places that map,
 * written to bytes, in a country map folder. A plane passes its own height function to the same
 * sampler, so planes and hills share one layout. Cells are appended row by row from the south,
 * while the samples inside a cell run from its north edge southwards.
 */
#include "Support/WriterFixtures/TerrainMaps.h"

#include "MapWriter/Terrain/HeightMapContainer.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <cmath>
#include <vector>

namespace MorvaTest
{
MapWriter::HeightMap SampledHeightMap(const PlaneTerrain& plane, const HeightFormula& height)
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
            // With 16 samples, row 0 takes j = 0 at bottom + 3840, the cell's north edge, and j =
            // 15 at bottom + 240. The south edge is left to the cell below.
            std::vector<int16_t> heights;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    heights.push_back(static_cast<int16_t>(std::lround(
                        height(plane.left + 240.0 * (column * n + i), plane.bottom + 240.0 * ((row + 1) * n - j)))));
            level.cells.emplace_back(MapWriter::PackHeights(heights));
        }
    }
    MapWriter::HeightMap map;
    map.levels = {level};
    map.cellSize = n;
    return map;
}

MapWriter::HeightMap PlaneHeightMap(const PlaneTerrain& plane)
{
    return SampledHeightMap(plane, [&plane](double x, double y) { return plane.Height(x, y); });
}

MapWriter::MapFolder TerrainFolder(const std::string& code, const MapWriter::HeightMap& heights)
{
    MapWriter::MapFolder folder = CountryMapFolder(code);
    folder.files.files[MapWriter::EMapFileKind::Heightmap] = MapWriter::HeightMapFileWriter(heights, {}).Build();
    return folder;
}

MapWriter::MapFolder PlaneTerrainFolder(const PlaneTerrain& plane)
{
    return TerrainFolder(plane.code, PlaneHeightMap(plane));
}
const PlaneTerrain kRollingHillsGrid{"aut", 64, 48 * 64 * 240, 284 * 64 * 240, 3, 3};

double RollingHills(double x, double y)
{
    // The offsets are the grid's south-west corner, where the sine is 0 and the height 200.
    return 200.0 + 150.0 * std::sin((x - 737280.0) / 1900.0) * std::cos((y - 4362240.0) / 2300.0);
}
}  // namespace MorvaTest
