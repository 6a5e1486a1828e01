/*
 * Lays grids of points into tiles and checks the result from two sides: the lists of POI indices
 * per tile, and the tree whose leaves name those tiles. LeafRects walks the tree from the tiling's
 * outer rectangle down to one rectangle per leaf, and each listed POI must lie in the rectangle of
 * its tile. The lists together must give every index of the input exactly once.
 */
#include "MapBuilder/Output/PoiTiling.h"

#include "MapWriter/Trees/KdTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using MapBuilder::Poi;

// Columns are 10 units apart and rows 20, filled column by column. POIs of one column share their
// x, so a split can fall on points that belong to both sides.
std::vector<Poi> Grid(int columns, int rows, int32_t x0 = 0)
{
    std::vector<Poi> pois;
    for (int column = 0; column < columns; ++column)
    {
        for (int row = 0; row < rows; ++row)
        {
            Poi poi;
            poi.id = static_cast<int64_t>(pois.size());
            poi.position = {x0 + 10 * column, 20 * row};
            pois.push_back(poi);
        }
    }
    return pois;
}

// The leaf rectangles of the tree by tile index, as the reader derives them.
void LeafRects(const MapWriter::KdNode& node, MapWriter::Bounds rect, std::vector<MapWriter::Bounds>& rects)
{
    // A leaf's payload is its tile index; at() throws if it names a tile that does not exist.
    if (node.children.empty())
    {
        rects.at(node.payload) = rect;
        return;
    }
    // The node keeps the split as a magnitude and a sign flag: magnitude 400 with the flag set is
    // a split at -400.
    const int32_t split = node.flag ? -static_cast<int32_t>(node.magnitude) : static_cast<int32_t>(node.magnitude);
    MapWriter::Bounds low = rect;
    MapWriter::Bounds high = rect;
    (node.latitude ? low.top : low.right) = split;
    (node.latitude ? high.bottom : high.left) = split;
    LeafRects(node.children[0], low, rects);
    LeafRects(node.children[1], high, rects);
}

TEST(PoiTilingTest, TilesHoldEveryPoiOnceWithinTheirShareAndTheirRectangles)
{
    const struct
    {
        int columns;
        int rows;
        int32_t x0;
        size_t maxPerTile;
        // The expected counts are powers of two: 400 POIs at 64 a tile need 8 tiles, as 4 would
        // hold only 256, and 21 POIs at 2 a tile need 16, as 8 would hold only 16.
        size_t tiles;
    } cases[] = {
        {1, 1, 0, 64, 1},       // one POI: a single leaf
        {8, 8, 0, 64, 1},       // exactly one tile's share
        {13, 5, 0, 64, 2},      // one more than a share
        {20, 20, -500, 64, 8},  // west of the meridian: negative splits
        {7, 3, 0, 2, 16},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows) + " by " + std::to_string(c.maxPerTile));
        const std::vector<Poi> pois = Grid(c.columns, c.rows, c.x0);
        const MapBuilder::PoiTiling tiling = MapBuilder::TilePois(pois, c.maxPerTile);
        ASSERT_EQ(tiling.tiles.size(), c.tiles);
        // Heap-shaped: the writer refuses a tree whose leaves are not all on the last level.
        EXPECT_EQ(MapWriter::EncodeKdTree(tiling.tree).size(), 2 * c.tiles - 1);

        std::vector<MapWriter::Bounds> rects(tiling.tiles.size());
        LeafRects(tiling.tree, tiling.rect, rects);
        std::vector<uint32_t> seen;
        for (size_t tile = 0; tile < tiling.tiles.size(); ++tile)
        {
            const std::vector<uint32_t>& held = tiling.tiles[tile];
            EXPECT_FALSE(held.empty());
            EXPECT_LE(held.size(), c.maxPerTile);
            EXPECT_TRUE(std::is_sorted(held.begin(), held.end()));
            for (const uint32_t poi : held)
            {
                const MapBuilder::GeoPoint& at = pois[poi].position;
                // Both edges count as inside, since a POI on a split may be in the tile on either
                // side of it.
                EXPECT_TRUE(rects[tile].left <= at.x && at.x <= rects[tile].right && rects[tile].bottom <= at.y &&
                            at.y <= rects[tile].top)
                    << "POI " << poi << " outside tile " << tile;
                seen.push_back(poi);
            }
        }
        // Sorted, the indices must be 0, 1, 2 and so on: a POI held twice or by no tile breaks the
        // sequence.
        std::sort(seen.begin(), seen.end());
        std::vector<uint32_t> all(pois.size());
        for (uint32_t i = 0; i < all.size(); ++i)
            all[i] = i;
        EXPECT_EQ(seen, all);
    }
}
}  // namespace
