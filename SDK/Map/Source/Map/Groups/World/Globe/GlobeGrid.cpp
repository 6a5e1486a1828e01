/*
 * Converts between degrees and cells of the fixed grids, one per level of detail, all from the
 * table kGrids.
 */
#include "Map/Source/Map/Groups/World/Globe/GlobeGrid.h"

#include <algorithm>
#include <cmath>

namespace Map::GlobeGrid
{
namespace
{
// Columns and rows of levels 0 to 3.
constexpr int kGrids[4][2] = {{1, 1}, {288, 192}, {72, 48}, {36, 24}};

// The remainder of a negative value is negative in C++, so the period is added: -1 in 288 becomes
// 287.
int Wrapped(int value, int period)
{
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}
}  // namespace

bool Size(int lod, int& columns, int& rows)
{
    if (lod < 0 || lod > 3)
        return false;
    columns = kGrids[lod][0];
    rows = kGrids[lod][1];
    return true;
}

Library::Point2 CellSize(int lod)
{
    if (lod < 1 || lod > 3)
        return {360.0f, 180.0f};
    return {360.0f / static_cast<float>(kGrids[lod][0]), 180.0f / static_cast<float>(kGrids[lod][1])};
}

// Example at level 1: (-1, -0.5) gives x = -1 + 144 = 143 and y0 = 96 + 1 = 97, so cell (143, 96).
// Longitude 180 gives 288, which wraps to 0.
Library::Point2i CellOf(const Library::Point2& geo, int lod)
{
    int columns = 1;
    int rows = 1;
    Size(lod, columns, rows);
    const Library::Point2 cell = CellSize(lod);
    const int x = static_cast<int>(std::floor(geo.x / cell.x)) + columns / 2;
    const int y0 = rows / 2 - static_cast<int>(std::floor(geo.y / cell.y));
    // Longitudes go round; latitudes end at the poles, whose points belong to the first and the last row.
    return {Wrapped(x, columns), std::clamp(y0 - 1, 0, rows - 1)};
}

void Snap(float& value, bool up, float step)
{
    const double rest = std::fmod(static_cast<double>(value), static_cast<double>(step));
    if (rest == 0.0)
        return;
    // The remainder has the sign of the value, so negatives need a further step down: -7 with step
    // 5 leaves -2 and gives -10, or -5 when up.
    const double below = value >= 0.0f ? value - rest : value - step - rest;
    value = static_cast<float>(up ? below + step : below);
}
}  // namespace Map::GlobeGrid
