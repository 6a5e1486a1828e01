#pragma once

#include "MapWriter/Folder/MapFolder.h"
#include "MapWriter/Terrain/HeightMapFile.h"

#include <cstdint>
#include <functional>
#include <string>

namespace MorvaTest
{
// A tilted plane of terrain, sampled by a height map of one level: columns × rows cells of n × n samples 240 apart
// (1e-5 degree), the south-west cell's origin at (left, bottom), which are multiples of the cell extent 240 × n.
//
//   height(x, y) = base + east × (x - left) / 240 + north × (y - bottom) / 240
//
//   MorvaTest::PlaneTerrain plane{"aut", 16, 153600, 4224000, 3, 3};
//   folder = MorvaTest::PlaneTerrainFolder(plane);          // aut's level-2 file and its height map
struct PlaneTerrain
{
    std::string code;
    int32_t samples = 16;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t columns = 1;
    int32_t rows = 1;
    int32_t base = 100;
    int32_t east = 3;
    int32_t north = 2;

    int32_t Extent() const { return samples * 240; }
    int32_t Right() const { return left + columns * Extent(); }
    int32_t Top() const { return bottom + rows * Extent(); }
    double Height(double x, double y) const { return base + east * (x - left) / 240.0 + north * (y - bottom) / 240.0; }
};

// A height of the terrain at a map position (1e-5 degree).
using HeightFormula = std::function<double(double x, double y)>;

// The height map of one level over the plane's grid of cells (its own heights unused) whose samples are the
// formula rounded to whole units at their places, as the writer stores it: cell data row 0 on the north edge of its
// cell.
MapWriter::HeightMap SampledHeightMap(const PlaneTerrain& grid, const HeightFormula& height);
// The plane's own heights sampled.
MapWriter::HeightMap PlaneHeightMap(const PlaneTerrain& plane);
// Rolling hills of 50 to 350 units, "aut" over 3 × 3 cells of 64 samples from (737280, 4362240): the height map the
// relief tests write (SampledHeightMap(kRollingHillsGrid, RollingHills)).
extern const PlaneTerrain kRollingHillsGrid;
double RollingHills(double x, double y);
// A country map folder of that code with that height map.
MapWriter::MapFolder TerrainFolder(const std::string& code, const MapWriter::HeightMap& heights);
// A country map folder of the plane's code with that height map.
MapWriter::MapFolder PlaneTerrainFolder(const PlaneTerrain& plane);
}  // namespace MorvaTest
