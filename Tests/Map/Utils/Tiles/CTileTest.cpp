#include "Map/Source/Map/Utils/Tiles/CTile.h"

#include <gtest/gtest.h>

namespace
{
using Library::LONGRECT;
using Map::CTile;

const MapReader::Lod kLod0 = MapReader::Lod::FromNew(0);

std::vector<LONGRECT> Cells(const LONGRECT& rect, size_t width, size_t height)
{
    std::vector<CTile> tiles;
    Map::Detail::GetIntersectedTiles(rect, kLod0, tiles, width, height);
    std::vector<LONGRECT> cells;
    for (const CTile& tile : tiles)
        cells.push_back(tile.GetRect());
    return cells;
}

// Rows north to south, west to east; a rectangle across the 180th meridian is walked in two parts, wrapped into the
// world whichever edge lies past it; no cell for a rectangle inverted in latitude (the invalid one among them), nor
// for one of no width on a grid line, nor for a cell size of 0; every unit counts, at any longitude.
TEST(CTileTest, TheCellsThatMeetARectangle)
{
    const struct
    {
        const char* name;
        LONGRECT rect;
        size_t size;
        std::vector<LONGRECT> cells;
    } cases[] = {
        {"one cell", {0, 10000, 10000, 0}, 10000, {{0, 10000, 10000, 0}}},
        {"four cells",
         {5000, 15000, 15000, 5000},
         10000,
         {{0, 20000, 10000, 10000}, {10000, 20000, 20000, 10000}, {0, 10000, 10000, 0}, {10000, 10000, 20000, 0}}},
        {"across the 180th meridian",
         {17990000, 10000, -17990000, 0},
         10000,
         {{17990000, 10000, 18000000, 0}, {-18000000, 10000, -17990000, 0}}},
        {"no width on a grid line", {20000, 10000, 20000, 0}, 10000, {}},
        // Past 167.77 degrees a float holds a longitude only to 2 units: the unit into the next cell counts.
        {"a unit into a cell far east",
         {17980000, 10000, 17990001, 0},
         10000,
         {{17980000, 10000, 17990000, 0}, {17990000, 10000, 18000000, 0}}},
        {"a unit into a cell far west",
         {-17990001, 10000, -17980000, 0},
         10000,
         {{-18000000, 10000, -17990000, 0}, {-17990000, 10000, -17980000, 0}}},
        {"negative coordinates",
         {-15000, -5000, -5000, -15000},
         10000,
         {{-20000, 0, -10000, -10000},
          {-10000, 0, 0, -10000},
          {-20000, -10000, -10000, -20000},
          {-10000, -10000, 0, -20000}}},
        {"a cell size of 0", {0, 10000, 10000, 0}, 0, {}},
        {"the invalid rectangle", LONGRECT::Invalid, 10000, {}},
        {"inverted in latitude", {0, 0, 10000, 10000}, 10000, {}},
        {"a right edge past 180 degrees",
         {17990000, 10000, 18010000, 0},
         10000,
         {{17990000, 10000, 18000000, 0}, {-18000000, 10000, -17990000, 0}}},
        {"a left edge past 180 degrees", {18010000, 10000, -17980000, 0}, 10000, {{-17990000, 10000, -17980000, 0}}},
        {"both edges a turn west", {-53990000, 10000, -53980000, 0}, 10000, {{-17990000, 10000, -17980000, 0}}},
        {"wider than the world",
         {-20000000, 9500000, 20000000, 8000000},
         9000000,
         {{-18000000, 9000000, -9000000, 0},
          {-9000000, 9000000, 0, 0},
          {0, 9000000, 9000000, 0},
          {9000000, 9000000, 18000000, 0}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cells(c.rect, c.size, c.size), c.cells);
    }
}

TEST(CTileTest, TheTilesAreAppendedWithTheirLevel)
{
    std::vector<CTile> tiles{CTile(LONGRECT(0, 1, 1, 0), kLod0)};
    Map::Detail::GetIntersectedTiles(LONGRECT(0, 10000, 10000, 0), MapReader::Lod::FromNew(2), tiles, 10000, 10000);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[1].GetLod().GetValue(), 2);
}

// Equal by level and all four edges; ordered by level then the edges; hashed from the level, bottom and left alone.
TEST(CTileTest, EqualityOrderAndHash)
{
    const CTile a(LONGRECT(0, 10000, 10000, 0), kLod0);
    const CTile widerOnTheRight(LONGRECT(0, 10000, 20000, 0), kLod0);
    const CTile coarser(LONGRECT(0, 10000, 10000, 0), MapReader::Lod::FromNew(1));
    EXPECT_EQ(a, CTile(LONGRECT(0, 10000, 10000, 0), MapReader::Lod::FromNew(0)));
    EXPECT_NE(a, widerOnTheRight);
    EXPECT_EQ(std::hash<CTile>{}(a), std::hash<CTile>{}(widerOnTheRight));
    EXPECT_NE(std::hash<CTile>{}(a), std::hash<CTile>{}(coarser));
    EXPECT_TRUE(a < widerOnTheRight);
    EXPECT_TRUE(widerOnTheRight < coarser);
    EXPECT_FALSE(coarser < a);
}
}  // namespace
