/*
 * Groups the roads by city, cuts each city's roads into tiles and writes one rectangle per tile,
 * then works out where each road's record ended up in the finished file. The index and the
 * rectangles are built separately from the same list of cities, so both must walk the tiles in the
 * same order. While the blocks are encoded, only a road's rectangle, element and position within
 * its block are known; the file offsets follow once the whole file has been laid out.
 */
#include "MapBuilder/Output/Level0File.h"

#include "MapBuilder/Output/AddressRanges.h"
#include "MapBuilder/Output/BrunnelBlocks.h"
#include "MapBuilder/Output/RoadRecord.h"
#include "MapBuilder/Output/Tiles.h"
#include "MapWriter/Rectangles/RectangleFiles.h"
#include "MapWriter/Roads/Level0Roads.h"

#include <map>
#include <utility>

namespace MapBuilder
{
namespace
{
// The tiles of the roads of one city: the block of the index that names the city for them.
struct CityTiles
{
    uint32_t cityName = kNoCityName;
    std::vector<Tile> tiles;
};

// By city, in the order of their name offsets (no city last), the tiles of its roads.
std::vector<CityTiles> TilesByCity(const RoadNetwork& network, const std::vector<uint32_t>& cityNameOffsets)
{
    // The map sorts by name offset, and kNoCityName is the largest 32-bit value, which is what
    // puts the roads without a city last. Within a city the roads stay in ascending order.
    std::map<uint32_t, std::vector<uint32_t>> roadsOfCity;
    for (uint32_t road = 0; road < network.roads.size(); ++road)
        roadsOfCity[cityNameOffsets[road]].push_back(road);
    std::vector<CityTiles> cities;
    for (const auto& [cityName, roads] : roadsOfCity)
        cities.push_back({cityName, TilesOf(network, roads, kLevel0TileSize)});
    return cities;
}

MapWriter::LevelIndex IndexOf(const std::vector<CityTiles>& cities, const MapWriter::Bounds& box)
{
    std::vector<MapWriter::IndexBlock> blocks;
    size_t next = 0;
    for (const CityTiles& city : cities)
    {
        MapWriter::IndexBlock& block = blocks.emplace_back(MapWriter::IndexBlock{city.cityName, box, {}, {}});
        for (const Tile& tile : city.tiles)
        {
            MapWriter::IndexRectangle rectangle;
            rectangle.bounds = tile.bounds;
            // The numbers run on from city to city and must match the joined tile list that
            // EncodeLevel0File writes: a first city with two tiles takes 0 and 1, and the next
            // city starts at 2.
            rectangle.rectangle = next++;
            rectangle.type = kUtc;
            block.rectangles.push_back(rectangle);
        }
    }
    MapWriter::LevelIndex index;
    index.tiers = MapWriter::EIndexTiers::Level0;
    // One country with one entry below it holds the blocks of all the cities, and each level, down
    // to the city blocks, carries the box of the whole network. Only the rectangles have bounds of
    // their own.
    index.countries = {{box, {{box, std::move(blocks), {}, {}}}, {}, {}}};
    return index;
}
}  // namespace

Level0File EncodeLevel0File(const RoadNetwork& network, const MapWriter::Bytes& header,
                            const std::vector<uint32_t>& complexOffsets, const std::vector<uint32_t>& addressOffsets,
                            const std::vector<uint32_t>& junctionOffsets, const std::vector<uint32_t>& cityNameOffsets,
                            const RoadGuidance& guidance)
{
    const std::vector<CityTiles> cities = TilesByCity(network, cityNameOffsets);
    std::vector<Tile> tiles;
    for (const CityTiles& city : cities)
        tiles.insert(tiles.end(), city.tiles.begin(), city.tiles.end());
    MapWriter::LevelFile level;
    level.lead = header;
    level.levelHeaderOffset = static_cast<uint32_t>(header.size());
    level.index = IndexOf(cities, BoundsOf(network));
    // Where each road's record lies: its rectangle, its element and its position in the element's block.
    struct Place
    {
        size_t rectangle = 0;
        uint8_t element = 0;
        size_t position = 0;
    };
    // Indexed by road, not by tile order, so that the results at the end come out by road. A road
    // met in more than one block keeps the place written last.
    std::vector<Place> placeOf(network.roads.size());
    std::vector<bool> withSigns(network.roads.size(), false);
    for (const RoadSigns& signs : guidance.signs)
        withSigns[signs.road] = true;
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        MapWriter::MapRectangle rectangle;
        std::vector<uint32_t> roadsOfTile;
        for (const auto& [element, roads] : tiles[i].roadsByElement)
        {
            MapWriter::Level0Block block;
            block.unitedRectangles = false;
            block.positions = AttributePositions();
            for (const uint32_t road : roads)
            {
                const Road& data = network.roads[road];
                MapWriter::Level0Road& record = block.roads.emplace_back(
                    Level0RecordOf(data, complexOffsets[road], junctionOffsets[data.from], junctionOffsets[data.to]));
                if (withSigns[road])
                    record.attributes[kSignFlagAttribute] = 1;
                // The attribute flag and the offset are set together, so a road without an address
                // record carries neither.
                if (addressOffsets[road] != kNoAddressRecord)
                {
                    record.attributes[MapWriter::kAddressOffsetAttribute] = 1;
                    record.addressOffset = addressOffsets[road];
                }
            }
            // Asked for once the block holds all its roads. The records were added in the order of
            // roads, so positions[record] belongs to roads[record].
            const std::vector<size_t> positions = MapWriter::Level0RecordPositions(block);
            for (size_t record = 0; record < roads.size(); ++record)
                placeOf[roads[record]] = {i, element, positions[record]};
            rectangle.elements.push_back({element, MapWriter::EncodeLevel0Block(block), {}, {}});
            roadsOfTile.insert(roadsOfTile.end(), roads.begin(), roads.end());
        }
        // The roads of all the tile's elements are gathered first, since the tile has a single
        // brunnel block for them together. A tile with none gets no such element.
        if (MapWriter::Bytes brunnels = EncodeBrunnelsOfRoads(guidance.brunnels, roadsOfTile); !brunnels.empty())
            rectangle.elements.push_back({kBrunnelElement, std::move(brunnels), {}, {}});
        level.rectangles.push_back(std::move(rectangle));
    }
    const MapWriter::WrittenRectangleFile written = MapWriter::EncodeLevelFile(level);

    Level0File file{written.content, {}, {}};
    for (const Place& place : placeOf)
    {
        // Walking placeOf in road order makes both result lists line up with the road indices.
        file.roadTiles.push_back(written.rectangles[place.rectangle].headerPosition);
        for (const MapWriter::ElementSlot& slot : written.rectangles[place.rectangle].slots)
        {
            // A position counts from the start of its block: a slot beginning at 5000 and a
            // position of 120 give 5120. Exactly one slot has to match for each road, or the
            // offsets of the roads after it would shift.
            if (slot.id == place.element)
                file.roadOffsets.push_back(slot.begin + static_cast<uint32_t>(place.position));
        }
    }
    return file;
}
}  // namespace MapBuilder
