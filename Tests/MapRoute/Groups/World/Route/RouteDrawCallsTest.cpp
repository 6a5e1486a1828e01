#include "Map/Source/Map/Groups/World/Route/RouteDrawCalls.h"

#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"

#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Three ribbons, a and b each drawn by two segments: once a ribbon with the larger key, then all in key order.
TEST(RouteDrawCallsTest, OneCallPerRibbonWithTheLargerKeyInKeyOrder)
{
    const CPathGeometryInput input(std::vector<Library::LONGPOSITION>{{0, 0}, {10, 0}});
    Map::CPathGeometry a(input);
    Map::CPathGeometry b(input);
    Map::CPathGeometry c(input);
    Map::RouteDrawCalls calls;
    calls.Add(5, &a, {});
    calls.Add(9, &b, {});
    calls.Add(7, &a, {});
    calls.Add(3, &b, {});
    calls.Add(1, &c, {});
    calls.SortByKey();
    const std::vector<Map::RouteDrawCall>& sorted = calls.Get();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].geometry, &c);
    EXPECT_EQ(sorted[0].key, 1u);
    EXPECT_EQ(sorted[1].geometry, &a);
    EXPECT_EQ(sorted[1].key, 7u);
    EXPECT_EQ(sorted[2].geometry, &b);
    EXPECT_EQ(sorted[2].key, 9u);
    calls.Clear();
    EXPECT_TRUE(calls.Get().empty());
}
}  // namespace
