#include "MapBuilder/Osm/Rings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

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
    EXPECT_TRUE(joined.open.empty());
}

// Pieces that close no ring are kept open, joined at both ends as far as they go: 2-3 meets 3-4 at its end and 1-2
// at its start.
TEST(RingsTest, PiecesThatCloseNoRingAreJoinedAtBothEndsNotGuessed)
{
    const MapBuilder::JoinedRings joined =
        MapBuilder::JoinRings({Line({2, 3}), Line({3, 4}), Line({1, 2}), Line({6})});
    EXPECT_TRUE(joined.rings.empty());
    ASSERT_EQ(joined.open.size(), 1u);
    EXPECT_EQ(joined.open[0].nodes, (std::vector<int64_t>{4, 3, 2, 1}));
}

// A multipolygon the extract was cut through, its members outside left out, cut to the box (0, 0) to (100, 100):
// an outer line that runs in from the west and out to the south, whichever way round it is drawn, closes along the
// box's edge round the corner its straight-closed ring turns about; a whole outer ring that leaves the box is cut to
// it, its hole outside the box left out. Without the box, or with a member lacking nodes, nothing.
TEST(RingsTest, ACutMultipolygonIsClosedAlongTheBox)
{
    using Ring = MapBuilder::Ring;
    const MapBuilder::ExtractBounds box{{0, 0}, {100, 100}};
    const auto line = [](std::vector<GeoPoint> points)
    {
        WayLine way{{}, std::move(points)};
        for (size_t i = 0; i < way.points.size(); ++i)
            way.nodes.push_back(static_cast<int64_t>(i) + 1);
        if (way.points.front() == way.points.back())
            way.nodes.back() = way.nodes.front();
        return way;
    };
    const auto cut = [](WayLine outer)
    {
        MapBuilder::AreaRelation relation;
        relation.members = {{10, false}, {11, false}, {12, true}};
        relation.lines[10] = std::move(outer);
        return relation;
    };
    // The corner's square, from the box's edge round (whichever point the closing starts at, a ring of its four).
    const auto square = [](const Ring& ring)
    {
        std::vector<GeoPoint> corners(ring.begin(), ring.end() - 1);
        std::sort(corners.begin(), corners.end(),
                  [](const GeoPoint& a, const GeoPoint& b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
        return corners == std::vector<GeoPoint>{{0, 0}, {0, 50}, {50, 0}, {50, 50}};
    };
    const struct
    {
        const char* what;
        WayLine outer;
    } cases[] = {
        {"drawn east then south", line({{-10, 50}, {50, 50}, {50, -10}})},
        {"drawn north then west", line({{50, -10}, {50, 50}, {-10, 50}})},
        {"a whole ring", line({{-50, -50}, {-50, 50}, {50, 50}, {50, -50}, {-50, -50}})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::optional<MapBuilder::RelationRings> rings = MapBuilder::RingsOf(cut(c.outer), box);
        ASSERT_TRUE(rings);
        ASSERT_EQ(rings->outers.size(), 1u);
        EXPECT_TRUE(square(rings->outers[0])) << testing::PrintToString(rings->outers[0].size());
        EXPECT_TRUE(rings->inners.empty());
    }
    EXPECT_FALSE(MapBuilder::RingsOf(cut(cases[0].outer), std::nullopt));
    MapBuilder::AreaRelation broken = cut(cases[0].outer);
    broken.broken = true;
    EXPECT_FALSE(MapBuilder::RingsOf(broken, box));
}
}  // namespace
