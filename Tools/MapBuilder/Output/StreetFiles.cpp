/*
 * Encodes the street records and the address-point blocks that lead a search from a street to its
 * road tiles and houses. A first loop splits each street into as many records as its tiles and
 * houses need, appending house blocks to the address-point bytes as it goes. The records are then
 * encoded together, because their positions are known only afterwards. A last loop uses those
 * positions to give each street one word, in the order of the streets passed in.
 */
#include "MapBuilder/Output/StreetFiles.h"

#include "MapWriter/Objects/AddressPoints.h"
#include "MapWriter/Search/StreetRecords.h"

#include <algorithm>
#include <limits>
#include <set>

namespace MapBuilder
{
namespace
{
// The most houses one block takes: 65535, the largest 16-bit count.
constexpr size_t kMaxBlockPoints = std::numeric_limits<uint16_t>::max();

size_t Chunks(size_t count, size_t perChunk)
{
    // Rounds up: 5 items at 2 per chunk give (5 + 1) / 2 = 3 chunks, and 0 items give 0.
    return (count + perChunk - 1) / perChunk;
}

// The items of chunk k, in order; none past the last.
template <class Item> std::vector<Item> Chunk(const std::vector<Item>& items, size_t perChunk, size_t k)
{
    // Both ends are held to the list's size, so a chunk past the end comes out empty instead of
    // reading beyond it.
    const size_t begin = std::min(items.size(), k * perChunk);
    const size_t end = std::min(items.size(), begin + perChunk);
    return std::vector<Item>(items.begin() + begin, items.begin() + end);
}
}  // namespace

StreetFiles EncodeStreetFiles(const RoadNetwork& network, const std::vector<StreetPlaces>& streets, const MapBuild& map)
{
    StreetFiles files;
    std::vector<MapWriter::StreetRecord> records;
    // By street, the index of its first record; its records run up to the next street's first.
    std::vector<size_t> firstRecord;
    for (const StreetPlaces& street : streets)
    {
        // A street of houses alone names the tiles of the roads they stand by, and their own street's name.
        std::set<uint32_t> tileSet;
        for (const uint32_t road : street.roads)
            tileSet.insert(map.roadTiles.at(road));
        if (street.roads.empty())
        {
            for (const uint32_t house : street.houses)
                tileSet.insert(map.roadTiles.at(network.houses[house].road));
        }
        const std::vector<uint32_t> tiles(tileSet.begin(), tileSet.end());
        // Tiles and houses are split side by side, and the longer split decides the count. With
        // 70000 houses and tiles for one record, two records result: the first holds 65535 houses,
        // the second 4465 and no tiles of its own.
        const size_t count = std::max({Chunks(tiles.size(), MapWriter::kMaxStreetTiles),
                                       Chunks(street.houses.size(), kMaxBlockPoints), size_t{1}});
        firstRecord.push_back(records.size());
        for (size_t k = 0; k < count; ++k)
        {
            MapWriter::StreetRecord& record = records.emplace_back();
            // Each street needs at least one road or house here, as the name comes from the first
            // of them; all records of a street repeat that name.
            record.name = street.roads.empty() ? map.houseStreetOffsets.at(street.houses.front())
                                               : map.nameOffsets.at(street.roads.front()).front();
            record.tiles = Chunk(tiles, MapWriter::kMaxStreetTiles, k);
            if (record.tiles.empty())  // a record for houses alone still names a tile
                record.tiles = {tiles.front()};
            const std::vector<uint32_t> houses = Chunk(street.houses, kMaxBlockPoints, k);
            if (houses.empty())
                continue;
            MapWriter::AddressPointBlock block;
            // The box starts at the first house rather than at zero, which would stretch it to the
            // map's origin. Top is the largest y.
            const GeoPoint& first = network.houses[houses.front()].position;
            MapWriter::Bounds box{first.x, first.y, first.x, first.y};
            for (const uint32_t house : houses)
            {
                const GeoPoint& position = network.houses[house].position;
                block.points.push_back({{position.x, position.y}, map.houseNameOffsets.at(house)});
                box = {std::min(box.left, position.x), std::max(box.top, position.y), std::max(box.right, position.x),
                       std::min(box.bottom, position.y)};
            }
            // Taken before the append, so it is the offset at which this block starts.
            record.addressBlock = static_cast<uint32_t>(files.addressPoints.size());
            files.addressBlocks.push_back({record.addressBlock, box});
            MapWriter::AppendBytes(files.addressPoints, MapWriter::EncodeAddressPointBlock(block));
        }
    }
    const MapWriter::WrittenStreetRecords written = MapWriter::EncodeStreetRecords(records);
    files.nameHierarchy = written.content;
    for (size_t street = 0; street < streets.size(); ++street)
    {
        const size_t begin = firstRecord[street];
        const size_t end = street + 1 < streets.size() ? firstRecord[street + 1] : records.size();
        if (end - begin == 1)
        {
            files.rectangleWords.push_back(written.recordPositions[begin]);
            continue;
        }
        // Several records: their positions go into the shared offsets section as one list, and the
        // street's word refers to that list.
        files.rectangleWords.push_back(MapWriter::AppendStreetOffsets(
            files.streetOffsets,
            std::vector<uint32_t>(written.recordPositions.begin() + begin, written.recordPositions.begin() + end)));
    }
    return files;
}
}  // namespace MapBuilder
