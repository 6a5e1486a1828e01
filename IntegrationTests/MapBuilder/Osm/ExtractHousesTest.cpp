#include "MapBuilder/Network/HouseNumbers.h"
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Network/StreetNames.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Osm/SearchExtras.h"

#include "Support/Environment/TempFolder.h"

#include <osmium/builder/attr.hpp>
#include <osmium/io/pbf_output.hpp>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The house numbers of an extract on the roads of their streets: matched by name as the search folds names, or by
// the associatedStreet relation they belong to, each within reach of its street; the others with a street name stand
// alone by the road nearest them, those without one are counted.
namespace
{
using namespace osmium::builder::attr;  // NOLINT: the builder's attributes read as a list

// Two streets along the parallel 35.9 N, each 180 m long, the second east of the first:
//
//   1 ---- "Triq is-Sur" (way 10) ---- 2 ---- unnamed (way 11), the street of relation 30 ---- 3
//
// Houses 11 m north of them, tagged as real extracts tag them.
void WriteExtract(const std::string& path)
{
    osmium::memory::Buffer buffer(4096, osmium::memory::Buffer::auto_grow::yes);
    osmium::builder::add_node(buffer, _id(1), _location(14.500, 35.900));
    osmium::builder::add_node(buffer, _id(2), _location(14.502, 35.900));
    osmium::builder::add_node(buffer, _id(3), _location(14.504, 35.900));
    const auto house = [&buffer](int64_t id, double lon, const char* number, const char* street)
    {
        if (street != nullptr)
            osmium::builder::add_node(buffer, _id(id), _location(lon, 35.9001), _tag("addr:housenumber", number),
                                      _tag("addr:street", street));
        else
            osmium::builder::add_node(buffer, _id(id), _location(lon, 35.9001), _tag("addr:housenumber", number));
    };
    house(100, 14.5005, "1", "Triq is-Sur");
    house(101, 14.5010, "2", "triq is-sur");       // case
    house(102, 14.5015, "3", "Triq is-S\u00FAr");  // an accent
    house(103, 14.5012, "4", "TRIQ IS  SUR");      // delimiters
    house(104, 14.5030, "5", nullptr);             // a house of relation 30
    house(105, 14.5035, "6", "Triq il-Kbira");     // relation 30 names its street, the tag another
    house(106, 14.5007, "7", nullptr);             // no street at all
    osmium::builder::add_node(buffer, _id(107), _location(14.5005, 35.9040), _tag("addr:housenumber", "8"),
                              _tag("addr:street", "Triq is-Sur"));  // 430 m north
    house(108, 14.5025, "9", "Triq ix-Xatt");                       // no road of a name near it
    osmium::builder::add_way(buffer, _id(10), _nodes({1, 2}), _tag("highway", "residential"),
                             _tag("name", "Triq is-Sur"));
    osmium::builder::add_way(buffer, _id(11), _nodes({2, 3}), _tag("highway", "residential"));
    osmium::builder::add_relation(buffer, _id(30), _member(osmium::item_type::way, 11, "street"),
                                  _member(osmium::item_type::node, 104, "house"),
                                  _member(osmium::item_type::node, 105, "house"), _tag("type", "associatedStreet"),
                                  _tag("name", "Triq il-Knisja"));
    osmium::io::Writer writer(path, osmium::io::Header{}, osmium::io::overwrite::allow);
    writer(std::move(buffer));
    writer.close();
}

TEST(ExtractHousesTest, HousesFindTheirStreetsByFoldedNameOrRelationWithinReach)
{
    const MorvaTest::TempFolder folder;
    const std::string path = folder.Path("houses.osm.pbf");
    WriteExtract(path);
    MapBuilder::Extract extract = MapBuilder::ReadExtract(path);
    MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
    const MapBuilder::SearchExtras extras = MapBuilder::ReadSearchExtras(path);
    ASSERT_EQ(extras.addresses.size(), 9u);
    EXPECT_EQ(extras.addresses[4].street, "Triq il-Knisja");  // from its relation
    EXPECT_EQ(extras.addresses[4].streetWays, std::vector<int64_t>{11});
    EXPECT_EQ(extras.addresses[5].street, "Triq il-Kbira");  // its own tag first

    MapBuilder::PlaceHouses(network, extras.addresses, extract.skipped);

    // By number: the way its house lies along, or stands alone by ("-" after it).
    std::map<std::string, std::string> wayOf;
    for (const MapBuilder::House& house : network.houses)
        wayOf[house.number] = std::to_string(network.roads[house.road].way) + (house.alone ? "-" : "");
    EXPECT_EQ(
        wayOf,
        (std::map<std::string, std::string>{
            {"1", "10"}, {"2", "10"}, {"3", "10"}, {"4", "10"}, {"5", "11"}, {"6", "11"}, {"8", "10-"}, {"9", "11-"}}));
    EXPECT_EQ(extract.skipped.houseNumbers, (std::map<std::string, uint64_t>{{MapBuilder::kHouseWithoutStreet, 1}}));
}

TEST(ExtractHousesTest, StreetNamesFoldAsTheSearchFoldsThem)
{
    EXPECT_EQ(MapBuilder::StreetKey("Triq is-S\u00FAr"), "TRIQ IS SUR");
    EXPECT_EQ(MapBuilder::StreetKey(" triq  is-sur."), "TRIQ IS SUR");
    EXPECT_EQ(MapBuilder::StreetKey("\u0160kolsk\u00E1"), "SKOLSKA");
    EXPECT_NE(MapBuilder::StreetKey("Triq is-Sur"), MapBuilder::StreetKey("Triq is-Sur 2"));
}
}  // namespace
