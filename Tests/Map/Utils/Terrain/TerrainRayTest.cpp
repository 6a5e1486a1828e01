#include "Map/Source/Map/Utils/Terrain/TerrainRay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Library::Point3d;
using Map::Triangulator::SplitLine;

constexpr double kGrid = 277.77777777777777;

// A track of no length is its two ends; one along a diagonal gets no diagonal cuts; cuts lie on grid lines and
// diagonals, ordered by the major coordinate, the ends keeping their heights.
TEST(TerrainRayTest, ATrackIsCutAtTheGridLinesAndDiagonals)
{
    const std::vector<Point3d> still = SplitLine(Point3d(10, 20, 5), Point3d(10, 20, 1));
    ASSERT_EQ(still.size(), 2u);

    const std::vector<Point3d> east = SplitLine(Point3d(100, 50, 7), Point3d(700, 50, 9));
    ASSERT_GE(east.size(), 4u);
    EXPECT_EQ(east.front(), Point3d(100, 50, 7));
    EXPECT_EQ(east.back(), Point3d(700, 50, 9));
    for (size_t k = 1; k + 1 < east.size(); ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_LT(east[k - 1].x, east[k].x);
        EXPECT_EQ(east[k].z, 0.0);
        const double onVertical = std::fmod(east[k].x + 18000000.0, kGrid);
        const double onDiagonal = std::fmod(east[k].y - east[k].x + 1.0e7 * kGrid, kGrid);
        const auto onLine = [](double remainder) { return remainder < 1e-6 || kGrid - remainder < 1e-6; };
        EXPECT_TRUE(onLine(onVertical) || onLine(onDiagonal));
    }

    const std::vector<Point3d> diagonal = SplitLine(Point3d(0, 0, 0), Point3d(1000, 1000, 0));
    for (const Point3d& cut : diagonal)
        EXPECT_NEAR(cut.x, cut.y, 1e-6);
    const std::vector<Point3d> westward = SplitLine(Point3d(700, 50, 0), Point3d(100, 50, 0));
    EXPECT_EQ(westward.front().x, 100.0);
    EXPECT_EQ(westward.back().x, 700.0);
}
}  // namespace
