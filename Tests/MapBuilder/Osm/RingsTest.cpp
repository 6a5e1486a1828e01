#include "MapBuilder/Osm/Rings.h"

#include <gtest/gtest.h>

namespace
{
using MapBuilder::GeoPoint;
using MapBuilder::WayLine;

// Node n at (n, n * 2).
WayLine Line(std::vector<int64_t> nodes)
{
    WayLine line{nodes, {}};
    for (const int64_t node : nodes)
        line.points.push_back({static_cast<int32_t>(node), static_cast<int32_t>(node * 2)});
    return line;
}

std::vector<GeoPoint> Points(const std::vector<int64_t>& nodes)
{
    return Line(nodes).points;
}

TEST(RingsTest, PiecesJoinEndToEndEitherWayRoundIntoClosedRings)
{
    // 1-2-3, then 5-4-3 met at its last node, then 5-1 closes; a closed way is a ring of its own.
    const MapBuilder::JoinedRings joined =
        MapBuilder::JoinRings({Line({1, 2, 3}), Line({5, 4, 3}), Line({5, 1}), Line({7, 8, 9, 7})});
    EXPECT_EQ(joined.rings, (std::vector<MapBuilder::Ring>{Points({1, 2, 3, 4, 5, 1}), Points({7, 8, 9, 7})}));
    EXPECT_EQ(joined.unclosed, 0u);
}

TEST(RingsTest, APieceThatClosesNoRingIsCountedNotGuessed)
{
    const MapBuilder::JoinedRings joined = MapBuilder::JoinRings({Line({1, 2, 3}), Line({3, 4}), Line({6})});
    EXPECT_TRUE(joined.rings.empty());
    EXPECT_EQ(joined.unclosed, 1u);
}
}  // namespace
