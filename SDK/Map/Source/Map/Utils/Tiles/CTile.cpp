#include "Map/Source/Map/Utils/Tiles/CTile.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace Map
{
namespace
{
constexpr int32_t kHalfTurn = 18000000;
constexpr int32_t kQuarterTurn = 9000000;
constexpr int32_t kFullTurn = 36000000;

// Whole cells in integers: a float holds the longitudes past 167.77 degrees (1e-5 degree units) only to 2 units.
int32_t FloorDiv(int32_t value, int32_t step)
{
    return value / step - (value % step != 0 && value < 0 ? 1 : 0);
}

int32_t CeilDiv(int32_t value, int32_t step)
{
    return -FloorDiv(-value, step);
}

uint64_t Fold(uint64_t hash, int64_t value)
{
    return (hash << 6) + (hash >> 2) + static_cast<uint64_t>(value) + 0x9E3779B9u;
}
}  // namespace

bool CTile::operator==(const CTile& other) const
{
    return m_lod.GetValue() == other.m_lod.GetValue() && m_rect == other.m_rect;
}

bool CTile::operator<(const CTile& other) const
{
    if (m_lod < other.m_lod)
        return true;
    if (other.m_lod < m_lod)
        return false;
    return std::tie(m_rect.lLeft, m_rect.lTop, m_rect.lRight, m_rect.lBottom) <
           std::tie(other.m_rect.lLeft, other.m_rect.lTop, other.m_rect.lRight, other.m_rect.lBottom);
}

namespace Detail
{
namespace
{
// The cells of a rectangle inside the world: west <= east within [-180, 180], bottom <= top within [-90, 90].
void WalkCells(int32_t west, int32_t top, int32_t east, int32_t bottom, const MapReader::Lod& lod,
               std::vector<CTile>& tiles, int32_t cellWidth, int32_t cellHeight)
{
    const int32_t x0 = FloorDiv(west, cellWidth);
    const int32_t x1 = CeilDiv(east, cellWidth);
    const int32_t y0 = FloorDiv(bottom, cellHeight);
    const int32_t y1 = CeilDiv(top, cellHeight);
    if (y1 <= y0 || x0 >= x1)
        return;
    for (int32_t y = y1; y > y0; --y)
    {
        for (int32_t x = x0; x < x1; ++x)
        {
            Library::LONGRECT cell(x * cellWidth, y * cellHeight, (x + 1) * cellWidth, (y - 1) * cellHeight);
            cell.NormalizeRange();
            tiles.emplace_back(cell, lod);
        }
    }
}
}  // namespace

void GetIntersectedTiles(const Library::LONGRECT& rect, const MapReader::Lod& lod, std::vector<CTile>& tiles,
                         size_t tileWidth, size_t tileHeight)
{
    if (tileWidth == 0 || tileHeight == 0 || tileWidth > size_t{kFullTurn} || tileHeight > size_t{kFullTurn})
        return;
    // Latitudes do not wrap: a rectangle inverted in latitude (LONGRECT::Invalid among them) holds no point.
    if (rect.lBottom > rect.lTop)
        return;
    const int32_t top = std::clamp(rect.lTop, -kQuarterTurn, kQuarterTurn);
    const int32_t bottom = std::clamp(rect.lBottom, -kQuarterTurn, kQuarterTurn);
    // Longitudes do: the arc runs east from the left edge (across the 180th meridian when left > right), its west
    // end brought into [-180, 180) and the part east of 180 degrees walked from -180.
    int64_t width = int64_t{rect.lRight} - rect.lLeft;
    if (width < 0)
        width += kFullTurn;
    int64_t west = (int64_t{rect.lLeft} + kHalfTurn) % kFullTurn;
    west = (west < 0 ? west + kFullTurn : west) - kHalfTurn;
    if (width >= kFullTurn)
    {
        west = -kHalfTurn;
        width = kFullTurn;
    }
    const auto cellWidth = static_cast<int32_t>(tileWidth);
    const auto cellHeight = static_cast<int32_t>(tileHeight);
    const int64_t east = west + width;
    if (east <= kHalfTurn)
    {
        WalkCells(static_cast<int32_t>(west), top, static_cast<int32_t>(east), bottom, lod, tiles, cellWidth,
                  cellHeight);
        return;
    }
    WalkCells(static_cast<int32_t>(west), top, kHalfTurn, bottom, lod, tiles, cellWidth, cellHeight);
    WalkCells(-kHalfTurn, top, static_cast<int32_t>(east - kFullTurn), bottom, lod, tiles, cellWidth, cellHeight);
}
}  // namespace Detail
}  // namespace Map

size_t std::hash<Map::CTile>::operator()(const Map::CTile& tile) const
{
    uint64_t hash = static_cast<uint64_t>(static_cast<int64_t>(tile.GetLod().GetValue())) + 0x9E3779B9u;
    hash = Map::Fold(hash, tile.GetRect().lBottom);
    hash = Map::Fold(hash, tile.GetRect().lLeft);
    return static_cast<size_t>(hash);
}
