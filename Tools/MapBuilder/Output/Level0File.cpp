#include "MapBuilder/Output/Level0File.h"

#include "MapBuilder/Output/RoadRecord.h"
#include "MapWriter/Rectangles/RectangleFiles.h"
#include "MapWriter/Roads/Level0Roads.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace MapBuilder
{
namespace
{
constexpr uint8_t kFerryElement = 12;
// The rectangle's time-zone byte: (minutes + 720) / 15, bit 7 daylight saving time. The extract gives no time
// zone; UTC.
constexpr uint8_t kUtc = 48;
constexpr uint32_t kNoCityName = 0xFFFFFFFF;

// Bounds that any point extends.
constexpr MapWriter::Bounds kNoBounds{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};

struct Tile
{
    MapWriter::Bounds bounds = kNoBounds;
    std::map<uint8_t, std::vector<uint32_t>> roadsByElement;
};

void Extend(MapWriter::Bounds& bounds, const std::vector<Point>& points)
{
    for (const Point& point : points)
    {
        bounds.left = std::min(bounds.left, point.x);
        bounds.right = std::max(bounds.right, point.x);
        bounds.bottom = std::min(bounds.bottom, point.y);
        bounds.top = std::max(bounds.top, point.y);
    }
}

int32_t CellOf(int32_t coordinate)
{
    return coordinate >= 0 ? coordinate / kTileSize : -((-coordinate - 1) / kTileSize) - 1;
}

std::vector<Tile> TilesOf(const RoadNetwork& network)
{
    std::map<std::pair<int32_t, int32_t>, Tile> tiles;
    for (uint32_t road = 0; road < network.roads.size(); ++road)
    {
        const Road& data = network.roads[road];
        Tile& tile = tiles[{CellOf(data.points.front().x), CellOf(data.points.front().y)}];
        Extend(tile.bounds, data.points);
        tile.roadsByElement[data.attributes.ferry ? kFerryElement : data.attributes.roadClass].push_back(road);
    }
    std::vector<Tile> ordered;
    for (auto& [cell, tile] : tiles)
        ordered.push_back(std::move(tile));
    return ordered;
}

MapWriter::LevelIndex IndexOf(const std::vector<Tile>& tiles, const MapWriter::Bounds& box)
{
    MapWriter::IndexBlock block{kNoCityName, box, {}, {}};
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        MapWriter::IndexRectangle rectangle;
        rectangle.bounds = tiles[i].bounds;
        rectangle.rectangle = i;
        rectangle.type = kUtc;
        block.rectangles.push_back(rectangle);
    }
    MapWriter::LevelIndex index;
    index.tiers = MapWriter::EIndexTiers::Level0;
    index.countries = {{box, {{box, {block}, {}, {}}}, {}, {}}};
    return index;
}
}  // namespace

MapWriter::Bounds BoundsOf(const std::vector<Point>& points)
{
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

Level0File EncodeLevel0File(const RoadNetwork& network, const MapWriter::Bytes& header,
                            const std::vector<uint32_t>& complexOffsets, const std::vector<uint32_t>& junctionOffsets)
{
    const std::vector<Tile> tiles = TilesOf(network);
    MapWriter::LevelFile level;
    level.lead = header;
    level.levelHeaderOffset = static_cast<uint32_t>(header.size());
    level.index = IndexOf(tiles, BoundsOf(network));
    // Where each road's record lies within its element's block.
    std::vector<std::pair<size_t, size_t>> placeOf(network.roads.size());  // rectangle, record position
    std::vector<uint8_t> elementOf(network.roads.size());
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        MapWriter::MapRectangle rectangle;
        for (const auto& [element, roads] : tiles[i].roadsByElement)
        {
            MapWriter::Level0Block block;
            block.unitedRectangles = false;
            block.positions = AttributePositions();
            for (const uint32_t road : roads)
            {
                const Road& data = network.roads[road];
                block.roads.push_back(
                    Level0RecordOf(data, complexOffsets[road], junctionOffsets[data.from], junctionOffsets[data.to]));
            }
            const std::vector<size_t> positions = MapWriter::Level0RecordPositions(block);
            for (size_t record = 0; record < roads.size(); ++record)
            {
                placeOf[roads[record]] = {i, positions[record]};
                elementOf[roads[record]] = element;
            }
            rectangle.elements.push_back({element, MapWriter::EncodeLevel0Block(block), {}, {}});
        }
        level.rectangles.push_back(std::move(rectangle));
    }
    const MapWriter::WrittenRectangleFile written = MapWriter::EncodeLevelFile(level);

    Level0File file{written.content, {}};
    for (uint32_t road = 0; road < network.roads.size(); ++road)
    {
        const auto [rectangle, position] = placeOf[road];
        for (const MapWriter::ElementSlot& slot : written.rectangles[rectangle].slots)
        {
            if (slot.id == elementOf[road])
                file.roadOffsets.push_back(slot.begin + static_cast<uint32_t>(position));
        }
    }
    return file;
}
}  // namespace MapBuilder
