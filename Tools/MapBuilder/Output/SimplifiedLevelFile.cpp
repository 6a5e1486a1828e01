/*
 * Picks the roads that belong to a level of detail, simplifies their lines, sorts them into tiles
 * and encodes them as a level file, together with a list of where each road's record ended up. The
 * tile order ties the steps together: index entries, rectangles, block starts and record positions
 * all refer to a tile by its place in the same vector. The file is encoded twice, since each
 * block's head must hold a position that only a finished layout shows.
 */
#include "MapBuilder/Output/SimplifiedLevelFile.h"

#include "MapBuilder/Output/PointSteps.h"
#include "MapBuilder/Output/RoadRecord.h"
#include "MapBuilder/Output/Simplify.h"
#include "MapBuilder/Output/Tiles.h"
#include "MapWriter/Rectangles/RectangleFiles.h"
#include "MapWriter/Roads/SimplifiedRoads.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace MapBuilder
{
namespace
{
// Entry i points to rectangle i, so the rectangles must be written in the order of tiles. At level
// 1 they hang one tier deeper, inside a single area that shares the country's box; at other levels
// the country lists them directly.
MapWriter::LevelIndex IndexOf(const std::vector<Tile>& tiles, const MapWriter::Bounds& box, int lod)
{
    std::vector<MapWriter::IndexRectangle> rectangles;
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        MapWriter::IndexRectangle rectangle;
        rectangle.bounds = tiles[i].bounds;
        rectangle.rectangle = i;
        rectangles.push_back(rectangle);
    }
    MapWriter::LevelIndex index;
    if (lod == 1)
    {
        index.tiers = MapWriter::EIndexTiers::Level1;
        index.countries = {{box, {{box, {}, std::move(rectangles), {}}}, {}, {}}};
    }
    else
    {
        index.tiers = MapWriter::EIndexTiers::Level23;
        index.countries = {{box, {}, std::move(rectangles), {}}};
    }
    return index;
}

// The way is used only to name the road in the error message. The point limit applies to the line
// as it will be stored, after simplifying and step shortening.
MapWriter::Level123Road RecordOf(const std::vector<GeoPoint>& points, uint32_t complexOffset, int64_t way)
{
    if (points.size() > MapWriter::Level123RoadLayout::kMaxPoints)
        throw std::runtime_error("way " + std::to_string(way) + " keeps " + std::to_string(points.size()) +
                                 " points when simplified; a simplified road holds at most " +
                                 std::to_string(MapWriter::Level123RoadLayout::kMaxPoints));
    MapWriter::Level123Road record;
    record.complexOffset = complexOffset;
    record.narrowDeltas = HasNarrowSteps(points);
    record.points = RoadPoints(points);
    return record;
}

// The level's rectangles, each block's head giving the file position the block will have.
std::vector<MapWriter::MapRectangle> Rectangles(const std::vector<std::map<uint8_t, MapWriter::Level123Block>>& tiles,
                                                const std::map<std::pair<size_t, uint8_t>, uint32_t>& blockStarts)
{
    std::vector<MapWriter::MapRectangle> rectangles;
    for (size_t tile = 0; tile < tiles.size(); ++tile)
    {
        MapWriter::MapRectangle rectangle;
        // Each block is copied here, so setting its head leaves the caller's blocks unchanged for
        // the second encoding and for the record positions.
        for (auto [element, block] : tiles[tile])
        {
            const auto start = blockStarts.find({tile, element});
            // Without a known start the head gets 0, as happens for all blocks in the first
            // encoding.
            block.head.blockStart = start == blockStarts.end() ? 0 : static_cast<int32_t>(start->second);
            rectangle.elements.push_back({element, MapWriter::EncodeLevel123Block(block), {}, {}});
        }
        rectangles.push_back(std::move(rectangle));
    }
    return rectangles;
}
}  // namespace

SimplifiedLevelFile EncodeSimplifiedLevelFile(const RoadNetwork& network, const SimplifiedLevel& level,
                                              uint32_t levelHeaderOffset, const std::vector<uint32_t>& complexOffsets)
{
    std::vector<uint32_t> kept;
    for (uint32_t road = 0; road < network.roads.size(); ++road)
    {
        const RoadAttributes& attributes = network.roads[road].attributes;
        // Lower class numbers are the more important roads: a leastClass of 2 keeps classes 0, 1
        // and 2. Ferries stay whatever their class.
        if (attributes.ferry || attributes.roadClass <= level.leastClass)
            kept.push_back(road);
    }
    SimplifiedLevelFile file;
    // With no road to show, the content stays empty too: not even a header is written.
    if (kept.empty())
        return file;

    const std::vector<Tile> tiles = TilesOf(network, kept, level.tileSize);
    std::vector<std::map<uint8_t, MapWriter::Level123Block>> blocks(tiles.size());
    // By road, of the kept roads.
    std::vector<std::vector<GeoPoint>> pointsOf(network.roads.size());
    for (size_t tile = 0; tile < tiles.size(); ++tile)
    {
        for (const auto& [element, roads] : tiles[tile].roadsByElement)
        {
            MapWriter::Level123Block& block = blocks[tile][element];
            block.unitedRectangles = false;
            for (const uint32_t road : roads)
            {
                const Road& data = network.roads[road];
                // The final points are kept by road because the record and the returned
                // SimplifiedRoad must hold the same line.
                pointsOf[road] = WithShortSteps(Simplify(data.points, level.tolerance));
                // Records are added in the order of roads, which the offset lookup further down
                // relies on. complexOffsets is indexed by the road's network number, so it must
                // cover kept roads by that number, not by their place in kept.
                block.roads.push_back(RecordOf(pointsOf[road], complexOffsets[road], data.way));
            }
        }
    }

    MapWriter::LevelFile levelFile;
    levelFile.levelHeaderOffset = levelHeaderOffset;
    levelFile.index = IndexOf(tiles, BoundsOf(network), level.lod);
    levelFile.rectangles = Rectangles(blocks, {});
    // The blocks' heads hold their own file positions: a first encoding shows them, their sizes stay.
    std::map<std::pair<size_t, uint8_t>, uint32_t> blockStarts;
    {
        const MapWriter::WrittenRectangleFile first = MapWriter::EncodeLevelFile(levelFile);
        for (size_t tile = 0; tile < tiles.size(); ++tile)
        {
            // Slots are matched to tiles by index and to blocks by element, the same key that
            // Rectangles looks up.
            for (const MapWriter::ElementSlot& slot : first.rectangles[tile].slots)
                blockStarts[{tile, slot.id}] = slot.begin;
        }
    }
    // Only the head values differ from the first encoding, so the starts just read still hold in
    // the final content.
    levelFile.rectangles = Rectangles(blocks, blockStarts);
    file.content = MapWriter::EncodeLevelFile(levelFile).content;
    levelFile.rectangles.clear();

    std::vector<uint32_t> offsetOf(network.roads.size());
    for (size_t tile = 0; tile < tiles.size(); ++tile)
    {
        for (const auto& [element, roads] : tiles[tile].roadsByElement)
        {
            const std::vector<size_t> positions = MapWriter::Level123RecordPositions(blocks[tile][element]);
            // A record's file offset is its block's start plus its position within the block: a
            // block at 1000 with a record at 40 gives 1040.
            for (size_t record = 0; record < roads.size(); ++record)
                offsetOf[roads[record]] = blockStarts[{tile, element}] + static_cast<uint32_t>(positions[record]);
        }
    }
    // kept was filled by rising road number, which gives the result its network order. The points
    // can be moved out here because the records were built from them earlier.
    for (const uint32_t road : kept)
        file.roads.push_back({road, offsetOf[road], std::move(pointsOf[road])});
    return file;
}
}  // namespace MapBuilder
