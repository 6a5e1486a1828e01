/*
 * Prepares building outlines with their roofs, groups them into tiles and writes the tiles as a
 * tree file. BuildFootprints comes first: it settles each ring's direction, cuts the roof and
 * finds the centre by which EncodeBuildingFile picks the cell. From there on the tiles hold
 * pointers into the caller's footprints, through AddTiles, BoxOf and BlockOf, so that vector must
 * not change until the file is encoded.
 */
#include "MapBuilder/Output/BuildingFile.h"

#include "MapBuilder/Network/AreaBuilder.h"
#include "MapBuilder/Network/CutsOnPool.h"
#include "MapBuilder/Output/Tiles.h"
#include "MapWriter/City2D/BuildingBlock.h"
#include "MapWriter/Trees/TreeFile.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

namespace MapBuilder
{
namespace
{
// The map formats' kind byte: types 1 to 21 are kinds 2 to 22, and 200 more when heights follow.
constexpr uint8_t kWithHeights = 200;

// The roof's triangles as indices of the ring's points; none when the ring is no simple polygon.
std::optional<std::vector<uint16_t>> RoofOf(const std::vector<GeoPoint>& ring)
{
    const std::vector<Triangle> triangles = Triangulate(ring);
    if (triangles.empty())
        return std::nullopt;
    // The triangles come as coordinates, so this map leads back from a corner to its index. A
    // point that the ring repeats keeps its first index. The 16 bits suffice because
    // BuildFootprints passes no ring above kMaxTilePoints.
    std::map<std::pair<int32_t, int32_t>, uint16_t> indexOf;
    for (size_t i = 0; i < ring.size(); ++i)
        indexOf.emplace(std::pair{ring[i].x, ring[i].y}, static_cast<uint16_t>(i));
    std::vector<uint16_t> roof;
    for (const Triangle& triangle : triangles)
        for (const GeoPoint& corner : triangle)
            roof.push_back(indexOf.at({corner.x, corner.y}));
    return roof;
}

int32_t CellOf(int32_t coordinate)
{
    // Rounds down below zero as well: -1 and -1000 are in cell -1, and -1001 in cell -2. Plain
    // division would put -1 into cell 0 along with 1.
    return (coordinate >= 0 ? coordinate : coordinate - kBuildingCellSize + 1) / kBuildingCellSize;
}

size_t PointsOf(const std::vector<const Footprint*>& buildings)
{
    size_t points = 0;
    for (const Footprint* building : buildings)
        points += building->ring.size();
    return points;
}

// The buildings of a square split into quarters by their centres until no part holds more points than a tile may.
void AddTiles(std::vector<const Footprint*> buildings, int32_t left, int32_t bottom, int32_t size,
              std::vector<std::vector<const Footprint*>>& tiles)
{
    if (buildings.empty())
        return;
    // A square of size 1 is kept whole whatever it holds: half would be 0, so its buildings would
    // all fall into the last quarter at size 1 again, and the recursion would not end.
    if (PointsOf(buildings) <= kMaxTilePoints || size <= 1)
    {
        tiles.push_back(std::move(buildings));
        return;
    }
    const int32_t half = size / 2;
    // Bit 0 of the index is the right half and bit 1 the upper: in a square of 1000 from (0, 0), a
    // centre at (700, 200) goes to quarter 1, which starts at (500, 0).
    std::array<std::vector<const Footprint*>, 4> quarters;
    for (const Footprint* building : buildings)
        quarters[(building->centre.x >= left + half ? 1 : 0) + (building->centre.y >= bottom + half ? 2 : 0)].push_back(
            building);
    for (size_t quarter = 0; quarter < quarters.size(); ++quarter)
        AddTiles(std::move(quarters[quarter]), left + (quarter & 1 ? half : 0), bottom + (quarter & 2 ? half : 0),
                 quarter & 1 ? size - half : half, tiles);
}

MapWriter::Bounds BoxOf(const std::vector<const Footprint*>& tile)
{
    // Buildings are filed by centre, so their rings can reach over the cell's edge; the box has to
    // come from the points.
    std::vector<GeoPoint> points;
    for (const Footprint* building : tile)
        points.insert(points.end(), building->ring.begin(), building->ring.end());
    return BoundsOf(points);
}

MapWriter::Bytes BlockOf(const std::vector<const Footprint*>& tile, const MapWriter::Bounds& box)
{
    std::vector<MapWriter::Building> records;
    for (const Footprint* building : tile)
    {
        MapWriter::Building record;
        // Type 3 gives 4 without a height and 204 with one. The heights below are set under the
        // same test, so the byte and the record agree; a height of 0 that is present counts as a
        // height.
        record.kindByte = static_cast<uint8_t>(building->type + 1 + (building->height ? kWithHeights : 0));
        if (building->height)
            record.heights = std::pair<uint32_t, uint32_t>{0, *building->height};
        std::vector<MapWriter::BuildingPoint> ring;
        for (const GeoPoint& point : building->ring)
            ring.push_back({point.x - box.left, point.y - box.bottom});
        record.rings.push_back(std::move(ring));
        record.roof = building->roof;
        records.push_back(std::move(record));
    }
    return MapWriter::EncodeBuildingBlock(records);
}
}  // namespace

std::vector<Footprint> BuildFootprints(const std::vector<Building>& buildings, Skipped& skipped)
{
    std::vector<std::vector<GeoPoint>> rings;
    rings.reserve(buildings.size());
    for (const Building& building : buildings)
    {
        // Leaves out the last point, which closes the ring, so each building needs at least one
        // point.
        std::vector<GeoPoint>& ring = rings.emplace_back(building.points.begin(), building.points.end() - 1);
        // Has to come before the roofs are cut, because their indices count along the ring in its
        // final order.
        if (TwiceSignedArea(ring) > 0)
            std::reverse(ring.begin(), ring.end());
    }
    // The roofs are most of the build's time in a city.
    std::vector<std::optional<std::vector<uint16_t>>> roofs = CutsOnPool<std::optional<std::vector<uint16_t>>>(
        rings.size(), 256,
        [&rings](size_t i) { return rings[i].size() <= kMaxTilePoints ? RoofOf(rings[i]) : std::nullopt; });
    // Roofs, rings and buildings share their index. The cutting only reads the rings; skipped is
    // changed in this loop alone, so its notes follow the order of the buildings.
    std::vector<Footprint> footprints;
    for (size_t i = 0; i < buildings.size(); ++i)
    {
        const Building& building = buildings[i];
        std::vector<GeoPoint>& ring = rings[i];
        std::optional<std::vector<uint16_t>>& roof = roofs[i];
        if (!roof)
        {
            ++skipped.buildings;
            skipped.Note("building " + std::to_string(building.way) + ": no simple polygon or too many points");
            continue;
        }
        // Has to be found before the ring is moved into the footprint below.
        const MapWriter::Bounds box = BoundsOf(ring);
        footprints.push_back({building.way,
                              building.type,
                              building.height,
                              std::move(ring),
                              std::move(*roof),
                              {box.left + (box.right - box.left) / 2, box.bottom + (box.top - box.bottom) / 2}});
    }
    return footprints;
}

MapWriter::Bytes EncodeBuildingFile(const std::vector<Footprint>& footprints)
{
    if (footprints.empty())
        return {};
    // The map's order, by column and then row, fixes the order of the tiles and so of the file's
    // blocks.
    std::map<std::pair<int32_t, int32_t>, std::vector<const Footprint*>> cells;
    for (const Footprint& footprint : footprints)
        cells[{CellOf(footprint.centre.x), CellOf(footprint.centre.y)}].push_back(&footprint);
    std::vector<std::vector<const Footprint*>> tiles;
    for (auto& [cell, inCell] : cells)
        AddTiles(std::move(inCell), cell.first * kBuildingCellSize, cell.second * kBuildingCellSize, kBuildingCellSize,
                 tiles);

    MapWriter::TreeFile file;
    std::vector<GeoPoint> corners;
    for (const std::vector<const Footprint*>& tile : tiles)
    {
        const MapWriter::Bounds box = BoxOf(tile);
        // Two opposite corners of each tile's box are enough to find the box of the file.
        corners.push_back({box.left, box.bottom});
        corners.push_back({box.right, box.top});
        // The leaf takes the number the block is about to get, so the record has to be added
        // before the block.
        file.records.push_back({box, MapWriter::KdNode::Leaf(static_cast<uint32_t>(file.blocks.size())), {}});
        // The block is encoded now and kept in the function, which returns the same bytes whatever
        // argument it is given.
        file.blocks.push_back([block = BlockOf(tile, box)](uint32_t) { return block; });
    }
    file.box = BoundsOf(corners);
    return MapWriter::EncodeTreeFile(file).bytes;
}
}  // namespace MapBuilder
