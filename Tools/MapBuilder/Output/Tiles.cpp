/*
 * Groups roads into square tiles keyed by the cell of their first point, and measures the bounds
 * of points, roads and whole networks. The bounds all start from an inverted box that Extend
 * widens point by point, so a tile may reach beyond its own cell.
 */
#include "MapBuilder/Output/Tiles.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace MapBuilder
{
namespace
{
constexpr uint8_t kFerryElement = 12;

// Bounds that any point extends.
constexpr MapWriter::Bounds kNoBounds{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};

void Extend(MapWriter::Bounds& bounds, const std::vector<GeoPoint>& points)
{
    for (const GeoPoint& point : points)
    {
        bounds.left = std::min(bounds.left, point.x);
        bounds.right = std::max(bounds.right, point.x);
        bounds.bottom = std::min(bounds.bottom, point.y);
        bounds.top = std::max(bounds.top, point.y);
    }
}

int32_t CellOf(int32_t coordinate, int32_t tileSize)
{
    // Rounds down for negatives too: with a tile size of 100, -1 and -100 fall in cell -1 and -101
    // in cell -2. Plain division would put -99 to 99 into one double-width cell 0.
    return coordinate >= 0 ? coordinate / tileSize : -((-coordinate - 1) / tileSize) - 1;
}
}  // namespace

std::vector<Tile> TilesOf(const RoadNetwork& network, const std::vector<uint32_t>& roads, int32_t tileSize)
{
    std::map<std::pair<int32_t, int32_t>, Tile> tiles;
    for (const uint32_t road : roads)
    {
        const Road& data = network.roads[road];
        const auto cell =
            std::make_pair(CellOf(data.points.front().x, tileSize), CellOf(data.points.front().y, tileSize));
        // Only the first road of a cell creates the tile; later ones extend the same bounds.
        Tile& tile = tiles.try_emplace(cell, Tile{kNoBounds, {}}).first->second;
        Extend(tile.bounds, data.points);
        tile.roadsByElement[data.attributes.ferry ? kFerryElement : data.attributes.roadClass].push_back(road);
    }
    std::vector<Tile> ordered;
    // The map sorts its keys by column, then row, which gives the tiles their order.
    for (auto& [cell, tile] : tiles)
        ordered.push_back(std::move(tile));
    return ordered;
}

MapWriter::Bounds BoundsOf(const std::vector<GeoPoint>& points)
{
    // Without points the result stays inverted, with left greater than right.
    MapWriter::Bounds bounds = kNoBounds;
    Extend(bounds, points);
    return bounds;
}

MapWriter::Bounds BoundsOf(const RoadNetwork& network)
{
    MapWriter::Bounds bounds = kNoBounds;
    for (const Road& road : network.roads)
        Extend(bounds, road.points);
    return bounds;
}
}  // namespace MapBuilder
