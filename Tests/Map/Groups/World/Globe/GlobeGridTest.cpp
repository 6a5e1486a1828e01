// The globe's texture-cell grid by level of detail, its snapping and the sun's direction by date, against the values
// worked out by hand.
#include "Map/Source/Map/Groups/World/Globe/CGlobeGroup.h"

#include "PAL/System/CLowTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace
{
// Columns count eastwards from longitude -180 and rows southwards from latitude 90. At level 1 a
// cell is 1.25 by 0.9375 degrees, so longitude 0.5 gives 180.5 / 1.25 = 144.4, column 144, and
// latitude 0.5 gives 89.5 / 0.9375 = 95.5, row 95.
TEST(GlobeGridTest, CellsOfAPointWrapAroundTheGrid)
{
    struct Case
    {
        Library::Point2 geo;
        int lod;
        Library::Point2i cell;
    };
    // Longitude 180 would be column 288 of 288 and comes back as 0. Latitude 0 lies exactly on the
    // border of rows 95 and 96 and belongs to the northern one. Level 7 has no grid and gives the
    // same cell 0, 0 as the single cell of level 0.
    const Case cases[] = {
        {{-0.5f, -0.5f}, 1, {143, 96}},
        {{0.5f, 0.5f}, 1, {144, 95}},
        {{180.0f, 0.0f}, 1, {0, 95}},
        {{-180.0f, 89.9f}, 3, {0, 0}},
        {{179.9f, -89.9f}, 3, {35, 23}},
        {{7.4f, 43.7f}, 3, {18, 6}},
        {{7.4f, 43.7f}, 2, {37, 12}},
        {{7.4f, 43.7f}, 0, {0, 0}},
        {{7.4f, 43.7f}, 7, {0, 0}},
        // The poles are in the first and the last row, not wrapped round to the other end.
        {{0.0f, 90.0f}, 3, {18, 0}},
        {{0.0f, -90.0f}, 3, {18, 23}},
        {{0.0f, 90.0f}, 1, {144, 0}},
    };
    for (const Case& c : cases)
    {
        const Library::Point2i cell = Map::CGlobeGroup::GetCellXY(c.geo, c.lod);
        EXPECT_EQ(cell.x, c.cell.x) << c.geo.x << ", " << c.geo.y << " at " << c.lod;
        EXPECT_EQ(cell.y, c.cell.y) << c.geo.x << ", " << c.geo.y << " at " << c.lod;
    }
}

TEST(GlobeGridTest, GridAndCellSizeByLevel)
{
    // Indexed by level, columns before rows. Level 1 is the finest; levels 2 and 3 get coarser
    // again.
    const int grids[4][2] = {{1, 1}, {288, 192}, {72, 48}, {36, 24}};
    for (int lod = 0; lod < 4; ++lod)
    {
        // -7 is no possible grid size, so a value the call failed to write shows up.
        int columns = -7;
        int rows = -7;
        Map::CGlobeGroup::GetGridSize(lod, columns, rows);
        EXPECT_EQ(columns, grids[lod][0]);
        EXPECT_EQ(rows, grids[lod][1]);
        const Library::Point2 size = Map::CGlobeGroup::GetCellSize(lod);
        EXPECT_FLOAT_EQ(size.x, 360.0f / static_cast<float>(grids[lod][0]));
        EXPECT_FLOAT_EQ(size.y, 180.0f / static_cast<float>(grids[lod][1]));
    }
    // For a level without a grid the outputs keep what the caller put there, so a caller has to
    // preset them. GetCellSize still answers for such a level, with the width of one cell round
    // the whole globe.
    int columns = -7;
    int rows = -7;
    Map::CGlobeGroup::GetGridSize(5, columns, rows);
    EXPECT_EQ(columns, -7);
    EXPECT_EQ(rows, -7);
    EXPECT_FLOAT_EQ(Map::CGlobeGroup::GetCellSize(-1).x, 360.0f);
}

TEST(GlobeGridTest, SnapsToTheMultipleBelowOrAbove)
{
    struct Case
    {
        float value;
        bool up;
        float step;
        float snapped;
    };
    // 7.4 / 2.5 is 2.96, so it snaps down to 2 * 2.5 = 5 and up to 3 * 2.5 = 7.5. Down means
    // towards minus infinity, not towards zero: -2.5 becomes -3. A value already on a multiple
    // stays in both directions.
    const Case cases[] = {{-2.5f, true, 1.0f, -2.0f}, {-2.5f, false, 1.0f, -3.0f}, {2.0f, true, 1.0f, 2.0f},
                          {2.0f, false, 1.0f, 2.0f},  {7.4f, false, 2.5f, 5.0f},   {7.4f, true, 2.5f, 7.5f}};
    for (const Case& c : cases)
    {
        float value = c.value;
        Map::CGlobeGroup::SnapToGrid(value, c.up, c.step);
        EXPECT_FLOAT_EQ(value, c.snapped) << c.value << (c.up ? " up" : " down") << " by " << c.step;
    }
    // The overload for points takes one direction for both axes but a step for each.
    Library::Point2 both(-2.5f, 7.4f);
    Map::CGlobeGroup::SnapToGrid(both, false, Library::Point2(1.0f, 2.5f));
    EXPECT_FLOAT_EQ(both.x, -3.0f);
    EXPECT_FLOAT_EQ(both.y, 5.0f);
}

TEST(GlobeGridTest, TheSunFollowsTheUtcTimeOfDayAndTheDate)
{
    // From 13:00 to 19:00 on the same day the 0.9196 moves from -z to x, while y depends on the
    // date alone and stays at 0.3929.
    struct Case
    {
        uint8_t month;
        uint8_t day;
        uint8_t hour;
        Library::Point3 light;
    };
    // The hour angle is 0 at 13:00 UTC, a quarter turn six hours on; the date term is the yearly sine the light is
    // defined with, not an ephemeris.
    const Case cases[] = {{1, 1, 13, {0.0f, 0.3929f, -0.9196f}},
                          {6, 21, 13, {0.0f, -0.3701f, -0.9290f}},
                          {1, 1, 19, {0.9196f, 0.3929f, 0.0f}}};
    for (const Case& c : cases)
    {
        const auto utc = std::chrono::sys_days{std::chrono::year{2026} / c.month / c.day} + std::chrono::hours(c.hour);
        // The division gives Unix seconds, and subtracting kUnixOffset moves them to the epoch
        // CLowTime counts from.
        const auto time =
            static_cast<uint32_t>(utc.time_since_epoch() / std::chrono::seconds(1) - CLowTime::kUnixOffset);
        const Library::Point3 light = Map::CGlobeGroup::GetSunlightDirection(time);
        // The expected values have four decimals, hence the tolerance. The braces to int print the
        // uint8_t fields as numbers instead of characters.
        EXPECT_NEAR(light.x, c.light.x, 1e-3f) << int{c.month} << "/" << int{c.day} << " " << int{c.hour};
        EXPECT_NEAR(light.y, c.light.y, 1e-3f) << int{c.month} << "/" << int{c.day} << " " << int{c.hour};
        EXPECT_NEAR(light.z, c.light.z, 1e-3f) << int{c.month} << "/" << int{c.day} << " " << int{c.hour};
    }
}
}  // namespace
