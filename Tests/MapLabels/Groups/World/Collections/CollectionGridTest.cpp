// The collection grid: aligned to a step, twelve cells each way, fixed while the camera pans inside one step; and
// the cell of a position, with the grid's eastern and northern edges outside.
#include "Map/Source/Map/Groups/World/Collections/CollectionGrid.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using Library::LONGPOSITION;
using Library::LONGRECT;

// Monaco's harbour, and a view of about 4 x 3 km around it.
constexpr LONGPOSITION kMonaco{742460, 4373840};
constexpr LONGRECT kVisible{740000, 4375500, 745000, 4372000};

TEST(CollectionGridTest, OnTheGlobeTheAreaAlignedToTheStepOfItsLevel)
{
    const LONGRECT area{123457, 4567891, 234567, 4456789};
    EXPECT_EQ(Map::GlobeCollectionGrid(area, 0), (LONGRECT{123440, 4567920, 234640, 4456720}));
    EXPECT_EQ(Map::GlobeCollectionGrid(area, 3), (LONGRECT{120000, 4570000, 240000, 4450000}));
    EXPECT_EQ(Map::GlobeCollectionGrid(area, 7), Map::GlobeCollectionGrid(area, 3));
    EXPECT_FALSE(Map::GlobeCollectionGrid(LONGRECT::Invalid, 1).IsValid());
}

TEST(CollectionGridTest, OnTheFlatMapTwelveEqualCellsCoverTheViewAroundTheCamera)
{
    const LONGRECT grid = Map::FlatCollectionGrid(kVisible, kMonaco, 3000.0f);
    ASSERT_TRUE(grid.IsValid());
    const int32_t height = grid.lTop - grid.lBottom;
    // 3500 units of latitude: cells of 32 x 16 = 512 units, twelve of them.
    EXPECT_EQ(height, 12 * 512);
    EXPECT_LE(grid.lLeft, kVisible.lLeft);
    EXPECT_GE(grid.lRight, kVisible.lRight);
    EXPECT_LE(grid.lBottom, kVisible.lBottom);
    EXPECT_GE(grid.lTop, kVisible.lTop);
    // Panned inside the aligned step (1024 units of latitude: the view's top stays below 4375552), the grid stays.
    LONGRECT panned = kVisible;
    panned.Offset(100, 40);
    EXPECT_EQ(Map::FlatCollectionGrid(panned, LONGPOSITION{kMonaco.lX + 100, kMonaco.lY + 40}, 3000.0f), grid);
    EXPECT_FALSE(Map::FlatCollectionGrid(LONGRECT::Invalid, kMonaco, 3000.0f).IsValid());
    // A camera whose surroundings miss the visible area.
    EXPECT_FALSE(Map::FlatCollectionGrid(kVisible, LONGPOSITION{-7400000, 4000000}, 3000.0f).IsValid());
}

// A 1200 x 1200 grid: cells of 100 units.
TEST(CollectionGridTest, TheCellOfAPosition)
{
    const LONGRECT grid{0, 1200, 1200, 0};
    const struct
    {
        const char* name;
        LONGPOSITION position;
        std::optional<size_t> bucket;
    } cases[] = {
        {"south-western corner", {0, 0}, 0u},
        {"western edge", {0, 650}, 72u},
        {"north-eastern cell", {1199, 1199}, 143u},
        {"eastern edge", {1200, 500}, std::nullopt},
        {"northern edge", {500, 1200}, std::nullopt},
        // Truncation towards zero would put these into the first column or row.
        {"half a cell west", {-50, 500}, std::nullopt},
        {"half a cell south", {500, -50}, std::nullopt},
        {"far outside", {5000, 500}, std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Map::CollectionBucket(grid, c.position), c.bucket);
    }
    EXPECT_EQ(Map::CollectionBucket(LONGRECT::Invalid, LONGPOSITION{0, 0}), std::nullopt);
    EXPECT_EQ(Map::CollectionBucket(LONGRECT{0, 1200, 0, 0}, LONGPOSITION{0, 0}), std::nullopt);
}
}  // namespace
