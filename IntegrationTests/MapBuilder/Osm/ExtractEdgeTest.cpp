#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"

#include "Support/Environment/TempFolder.h"

#include <osmium/builder/attr.hpp>
#include <osmium/io/pbf_output.hpp>

#include <gtest/gtest.h>

#include <string>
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
}  // namespace
