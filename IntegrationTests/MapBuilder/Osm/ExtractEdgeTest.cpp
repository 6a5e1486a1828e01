#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"

#include "Support/Environment/TempFolder.h"

#include <osmium/builder/attr.hpp>
#include <osmium/io/pbf_output.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
using namespace osmium::builder::attr;  // NOLINT: the builder's attributes read as a list

// The ways as "id:node,node,...", in the extract's order.
std::vector<std::string> WaysOf(const MapBuilder::Extract& extract)
{
    std::vector<std::string> ways;
    for (const MapBuilder::Way& way : extract.ways)
    {
        std::string text = std::to_string(way.id) + ":";
        for (size_t i = 0; i < way.nodes.size(); ++i)
            text += (i ? "," : "") + std::to_string(way.nodes[i]);
        ways.push_back(text);
    }
    return ways;
}

// A box cut of an extract holds the nodes inside the box only, but the ways that cross its edge whole. Nodes 90 to
// 94 lie outside:
//
//   way 10   1 - 2 - 3 - (90) - 4 - 5      two parts inside
//   way 11   6 - (91) - 7 - (92)           no two neighbours inside
//   way 12   8 - 9                         inside
//   way 13   (93) - 8 - 10 - (94) - 11     one part, 11 alone is no road
//
// Three objects carry an address: a house number node, a shop node with its street, a building way. Only the shop
// is counted here: house numbers are the house placement's to count (HouseNumbers.h).
TEST(ExtractEdgeTest, WaysThatLeaveACutExtractKeepTheirPartsInsideAndWhatIsLeftOutIsCounted)
{
    osmium::memory::Buffer buffer(4096, osmium::memory::Buffer::auto_grow::yes);
    for (int64_t node = 1; node <= 11; ++node)
        osmium::builder::add_node(buffer, _id(node), _location(7.4 + 0.001 * static_cast<double>(node), 43.7));
    osmium::builder::add_node(buffer, _id(20), _location(7.41, 43.71), _tag("addr:housenumber", "12"));
    osmium::builder::add_node(buffer, _id(21), _location(7.42, 43.71), _tag("shop", "bakery"),
                              _tag("addr:street", "Rue Grimaldi"));
    osmium::builder::add_way(buffer, _id(10), _nodes({1, 2, 3, 90, 4, 5}), _tag("highway", "residential"));
    osmium::builder::add_way(buffer, _id(11), _nodes({6, 91, 7, 92}), _tag("highway", "residential"));
    osmium::builder::add_way(buffer, _id(12), _nodes({8, 9}), _tag("highway", "residential"));
    osmium::builder::add_way(buffer, _id(13), _nodes({93, 8, 10, 94, 11}), _tag("highway", "track"));
    osmium::builder::add_way(buffer, _id(14), _nodes({1, 2, 3, 1}), _tag("building", "yes"),
                             _tag("addr:housenumber", "3"));
    const MorvaTest::TempFolder folder;
    {
        osmium::io::Writer writer(folder.Path("cut.osm.pbf"), osmium::io::Header{}, osmium::io::overwrite::allow);
        writer(std::move(buffer));
        writer.close();
    }

    MapBuilder::Extract extract = MapBuilder::ReadExtract(folder.Path("cut.osm.pbf"));
    EXPECT_EQ(WaysOf(extract), (std::vector<std::string>{"10:1,2,3", "10:4,5", "12:8,9", "13:8,10"}));
    EXPECT_EQ(extract.skipped.clippedWays, 2u);
    EXPECT_EQ(extract.skipped.clippedNodes, 4u);  // 90 of way 10; 93, 94 and 11 of way 13
    EXPECT_EQ(extract.skipped.waysOutside, 1u);
    EXPECT_EQ(extract.skipped.addresses, 1u);
    EXPECT_EQ(extract.skipped.messages,
              (std::vector<std::string>{"way 10: leaves the extract; 2 part(s) inside kept, 1 node(s) cut off",
                                        "way 11: no two neighbouring nodes in the extract; left out",
                                        "way 13: leaves the extract; 1 part(s) inside kept, 3 node(s) cut off"}));

    // Each part is a road of its own, cut at the junction the parts share with the other ways.
    const MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
    ASSERT_EQ(network.roads.size(), 4u);
    EXPECT_EQ(network.roads[0].way, 10);
    EXPECT_EQ(network.roads[1].way, 10);
    EXPECT_EQ(network.roads[1].points.size(), 2u);
}

// The land use of an extract cut out of a larger one to the box (0, 0) to (1000, 1000) (1e-5 degree), its nodes
// beyond the box (90 to 96) left out, as a cut extract holds them:
//
//   (90)  1 ------ 2 ----------- 3  (91)     a river in from the west and out to the east: kept up to the edge
//   (92)  4 ------ 5                         a forest's closed way (92 4 5 6 7 93 92) out through the west edge:
//         |        |                         closed along it
//   (93)  7 ------ 6      9 ------ 10 (95)   lake 300, its outer way (94 8 9 10 95 96 94) out through the south and
//                         |                  east edges: closed along them, round the box's south-east corner
//                         8
//                       (94)              (96)
//
// Before, each was left out whole ("a node is not in the extract"): a river that leaves the map vanished.
TEST(ExtractEdgeTest, WaterLinesAndAreasThatLeaveACutExtractKeepWhatLiesInsideClosedAlongItsBox)
{
    osmium::memory::Buffer buffer(4096, osmium::memory::Buffer::auto_grow::yes);
    // Node n at (x, y), 1e-5 degree.
    const std::vector<std::tuple<int64_t, int, int>> nodes{{1, 50, 850},  {2, 400, 850}, {3, 950, 850},
                                                           {4, 50, 600},  {5, 500, 600}, {6, 500, 300},
                                                           {7, 50, 300},  {8, 600, 50},  {9, 600, 400},
                                                           {10, 950, 400}};
    for (const auto& [id, x, y] : nodes)
        osmium::builder::add_node(buffer, _id(id), _location(x * 1e-5, y * 1e-5));
    osmium::builder::add_way(buffer, _id(10), _nodes({90, 1, 2, 3, 91}), _tag("waterway", "river"));
    osmium::builder::add_way(buffer, _id(20), _nodes({92, 4, 5, 6, 7, 93, 92}), _tag("landuse", "forest"));
    osmium::builder::add_way(buffer, _id(30), _nodes({94, 8, 9, 10, 95, 96, 94}));
    osmium::builder::add_relation(buffer, _id(300), _member(osmium::item_type::way, 30, "outer"),
                                  _tag("type", "multipolygon"), _tag("natural", "water"));
    const MorvaTest::TempFolder folder;
    {
        osmium::io::Header header;
        header.add_box(osmium::Box(0.0, 0.0, 0.01, 0.01));
        osmium::io::Writer writer(folder.Path("cut.osm.pbf"), header, osmium::io::overwrite::allow);
        writer(std::move(buffer));
        writer.close();
    }

    MapBuilder::Extract extract = MapBuilder::ReadExtract(folder.Path("cut.osm.pbf"));
    using Points = std::vector<MapBuilder::GeoPoint>;
    ASSERT_EQ(extract.waterLines.size(), 1u);
    EXPECT_EQ(extract.waterLines[0].way, 10);
    EXPECT_EQ(extract.waterLines[0].points, (Points{{50, 850}, {400, 850}, {950, 850}}));
    const struct
    {
        int64_t id;
        Points inside;  // each in the ring
        Points corners;  // the box's corners in the ring
    } cases[] = {
        {20, {{50, 600}, {500, 600}, {500, 300}, {50, 300}}, {}},
        {300, {{600, 50}, {600, 400}, {950, 400}}, {{1000, 0}}},
    };
    const Points box{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        const auto area = std::find_if(extract.landUse.begin(), extract.landUse.end(),
                                       [&c](const MapBuilder::Outline& o) { return o.id == c.id; });
        ASSERT_NE(area, extract.landUse.end());
        ASSERT_EQ(area->outers.size(), 1u);
        const Points& ring = area->outers[0];
        EXPECT_EQ(ring.front(), ring.back());
        for (const MapBuilder::GeoPoint& p : c.inside)
            EXPECT_NE(std::find(ring.begin(), ring.end(), p), ring.end()) << p.x << "," << p.y;
        for (const MapBuilder::GeoPoint& corner : box)
            EXPECT_EQ(std::find(ring.begin(), ring.end(), corner) != ring.end(),
                      std::find(c.corners.begin(), c.corners.end(), corner) != c.corners.end())
                << corner.x << "," << corner.y;
        EXPECT_TRUE(std::all_of(ring.begin(), ring.end(), [](const MapBuilder::GeoPoint& p)
                                { return p.x >= 0 && p.y >= 0 && p.x <= 1000 && p.y <= 1000; }));
    }
    EXPECT_EQ(extract.skipped.areas, 0u);
}
}  // namespace
