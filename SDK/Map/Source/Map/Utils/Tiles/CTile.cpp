#include "Map/Source/Map/Utils/Tiles/CTile.h"

#include <cstdint>
#include <tuple>

namespace Map
{
namespace
{
constexpr int32_t kHalfTurn = 18000000;
constexpr int32_t kQuarterTurn = 9000000;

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
void GetIntersectedTiles(const Library::LONGRECT& rect, const MapReader::Lod& lod, std::vector<CTile>& tiles,
                         size_t tileWidth, size_t tileHeight)
{
    if (tileWidth == 0 || tileHeight == 0)
        return;
    if (rect.lLeft > rect.lRight)
    {
        GetIntersectedTiles(Library::LONGRECT(rect.lLeft, rect.lTop, kHalfTurn, rect.lBottom), lod, tiles, tileWidth,
                            tileHeight);
        GetIntersectedTiles(Library::LONGRECT(-kHalfTurn, rect.lTop, rect.lRight, rect.lBottom), lod, tiles, tileWidth,
                            tileHeight);
        return;
    }
    if (rect.lBottom > rect.lTop)
    {
        GetIntersectedTiles(Library::LONGRECT(rect.lLeft, kQuarterTurn, rect.lRight, rect.lBottom), lod, tiles,
                            tileWidth, tileHeight);
        GetIntersectedTiles(Library::LONGRECT(rect.lLeft, rect.lTop, rect.lRight, -kQuarterTurn), lod, tiles, tileWidth,
                            tileHeight);
        return;
    }
    const auto cellWidth = static_cast<int32_t>(tileWidth);
    const auto cellHeight = static_cast<int32_t>(tileHeight);
    const int32_t x0 = FloorDiv(rect.lLeft, cellWidth);
    const int32_t x1 = CeilDiv(rect.lRight, cellWidth);
    const int32_t y0 = FloorDiv(rect.lBottom, cellHeight);
    const int32_t y1 = CeilDiv(rect.lTop, cellHeight);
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
}  // namespace Detail
}  // namespace Map

size_t std::hash<Map::CTile>::operator()(const Map::CTile& tile) const
{
    uint64_t hash = static_cast<uint64_t>(static_cast<int64_t>(tile.GetLod().GetValue())) + 0x9E3779B9u;
    hash = Map::Fold(hash, tile.GetRect().lBottom);
    hash = Map::Fold(hash, tile.GetRect().lLeft);
    return static_cast<size_t>(hash);
}
