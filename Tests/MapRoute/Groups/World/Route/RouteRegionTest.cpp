#include "Map/Source/Map/Groups/World/Route/RouteRegion.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::LONGRECT;

// A straight eastward part with a point every 100 m, 10 map units apart.
std::vector<CPathPoint> Straight(int metres)
{
    std::vector<CPathPoint> points;
    for (int k = 0; k * 100 <= metres; ++k)
    {
        points.push_back({LONGPOSITION(10 * k, 0), 100.0 * k});
    }
    return points;
}

std::vector<LONGPOSITION> Positions(const std::vector<CPathPoint>& points, std::size_t first, std::size_t last)
{
    std::vector<LONGPOSITION> positions;
    for (std::size_t i = first; i <= last; ++i)
    {
        positions.push_back(points[i].position);
    }
    return positions;
}

TEST(RouteRegionTest, APartUpTo5KmIsOneRegionOfAllItsPoints)
{
    for (const int metres : {4000, 5000})
    {
        const std::vector<CPathPoint> part = Straight(metres);
        const std::vector<Map::RouteRegion> regions = Map::ComputeRouteRegions(part);
        ASSERT_EQ(regions.size(), 1u) << metres;
        EXPECT_EQ(regions[0].points, Positions(part, 0, part.size() - 1)) << metres;
        // The first point opens the region without growing its rectangle.
        EXPECT_EQ(regions[0].rect, LONGRECT(10, 0, metres / 10, 0)) << metres;
        EXPECT_FALSE(regions[0].overlaps);
    }
}

// 11 km: the first run closes at 5100 m, the second at 10200 m; the last 800 m belong to no region.
TEST(RouteRegionTest, ALongerPartHasOneRegionPerCompletedRun)
{
    const std::vector<CPathPoint> part = Straight(11000);
    const std::vector<Map::RouteRegion> regions = Map::ComputeRouteRegions(part);
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].points, Positions(part, 0, 51));
    EXPECT_EQ(regions[0].rect, LONGRECT(10, 0, 510, 0));
    EXPECT_EQ(regions[1].points, Positions(part, 52, 102));
    // The second run's rectangle reaches back to the first point of the first run's last piece.
    EXPECT_EQ(regions[1].rect, LONGRECT(500, 0, 1020, 0));
}

TEST(RouteRegionTest, NoPointsGiveNoRegion)
{
    EXPECT_TRUE(Map::ComputeRouteRegions({}).empty());
}
}  // namespace
