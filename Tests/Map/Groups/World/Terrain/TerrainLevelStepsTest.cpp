#include "Map/Source/Map/Groups/World/Terrain/TerrainLevelSteps.h"

#include <gtest/gtest.h>

namespace
{
using Levels = std::map<std::pair<int64_t, int64_t>, int>;

// Cells sharing an edge end at most one level apart, only ever lowered; a lowered cell lowers its coarser neighbours
// in turn; cells touching at a corner only are left alone.
TEST(TerrainLevelStepsTest, NeighboursEndAtMostOneLevelApart)
{
    const struct
    {
        const char* name;
        Levels levels;
        Levels limited;
    } cases[] = {
        {"one apart stays", {{{0, 0}, 0}, {{1, 0}, 1}}, {{{0, 0}, 0}, {{1, 0}, 1}}},
        {"three apart east", {{{0, 0}, 0}, {{1, 0}, 3}}, {{{0, 0}, 0}, {{1, 0}, 1}}},
        {"two apart north", {{{5, 5}, 2}, {{5, 6}, 0}}, {{{5, 5}, 1}, {{5, 6}, 0}}},
        {"a chain follows",
         {{{0, 0}, 0}, {{1, 0}, 3}, {{2, 0}, 3}, {{3, 0}, 3}},
         {{{0, 0}, 0}, {{1, 0}, 1}, {{2, 0}, 2}, {{3, 0}, 3}}},
        {"corners only", {{{0, 0}, 0}, {{1, 1}, 3}}, {{{0, 0}, 0}, {{1, 1}, 3}}},
        {"a gap between", {{{0, 0}, 0}, {{2, 0}, 3}}, {{{0, 0}, 0}, {{2, 0}, 3}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Levels levels = c.levels;
        Map::LimitLevelSteps(levels);
        EXPECT_EQ(levels, c.limited);
    }
}
}  // namespace
