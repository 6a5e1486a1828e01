#include "Support/BuiltMaps/OsmMap.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Library/FutureTestHelpers.h"

#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <osmium/builder/attr.hpp>
#include <osmium/builder/osm_object_builder.hpp>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Addresses of a small extract searched as people type them, through the map builder and the search: addresses
// spelled otherwise than their roads, addresses without a road, streets whose names begin alike, one name held by
// streets of two villages, typos in short words and long street names.
namespace
{
using namespace osmium::builder::attr;  // NOLINT: the builder's attributes read as a list

// The extract's nodes, then its ways, as a file holds them. Positions in degrees; 0.001 degree of latitude is about
// 111 m, of longitude at 50 degrees north about 71 m.
class SmallExtract
{
public:
    void Road(const std::string& name, double lon, double lat, double length = 0.004)
    {
        const int64_t first = Node(lon, lat, {});
        const int64_t last = Node(lon + length, lat, {});
        m_ways.push_back({first, last, name});
    }
    // A house 13 m north of a road at lat.
    void House(const std::string& street, const std::string& number, double lon, double lat)
    {
        Node(lon, lat + 0.00012, {{"addr:street", street}, {"addr:housenumber", number}});
    }
    // A building of 14 m by 11 m with its north-west corner at the point, its outline tagged with the address.
    void Building(const std::string& street, const std::string& number, double lon, double lat)
    {
        std::vector<int64_t> corners{Node(lon, lat, {}), Node(lon + 0.0002, lat, {}),
                                     Node(lon + 0.0002, lat - 0.0001, {}), Node(lon, lat - 0.0001, {})};
        corners.push_back(corners.front());
        m_buildings.push_back({std::move(corners), street, number});
    }
    void Village(const std::string& name, double lon, double lat)
    {
        Node(lon, lat, {{"place", "village"}, {"name", name}});
    }

    osmium::memory::Buffer Take()
    {
        osmium::memory::Buffer buffer(4096, osmium::memory::Buffer::auto_grow::yes);
        for (const NodeOf& node : m_nodes)
            osmium::builder::add_node(buffer, _id(node.id), _location(node.lon, node.lat), _tags(node.tags));
        int64_t way = 1000;
        for (const auto& [first, last, name] : m_ways)
            osmium::builder::add_way(buffer, _id(way++), _nodes({first, last}), _tag("highway", "residential"),
                                     _tag("name", name));
        for (const BuildingOf& building : m_buildings)
        {
            osmium::builder::add_way(buffer, _id(way++), _nodes(building.corners.begin(), building.corners.end()),
                                     _tag("building", "yes"), _tag("addr:street", building.street),
                                     _tag("addr:housenumber", building.number));
        }
        return buffer;
    }

private:
    using Tags = std::vector<std::pair<std::string, std::string>>;
    struct NodeOf
    {
        int64_t id;
        double lon;
        double lat;
        Tags tags;
    };
    struct WayOf
    {
        int64_t first;
        int64_t last;
        std::string name;
    };
    struct BuildingOf
    {
        std::vector<int64_t> corners;
        std::string street;
        std::string number;
    };

    int64_t Node(double lon, double lat, Tags tags)
    {
        m_nodes.push_back({static_cast<int64_t>(m_nodes.size() + 1), lon, lat, std::move(tags)});
        return m_nodes.back().id;
    }

    std::vector<NodeOf> m_nodes;
    std::vector<WayOf> m_ways;
    std::vector<BuildingOf> m_buildings;
};

// Rows 400 m apart, each its own streets near its own village:
//
//   50.000  "Merchant Street" (house 174 as "Merchant st"); house 36 of "Pool Road", which no road is named
//   50.004  "Rua Camila", "Rua Camila Martins Vieira", "Acesso", "Acesso Norte", "Acesso Sul", "Acesso A"
//   50.008  "Bahnhofstraße" 17 and "Alte Bahnhofstraße" 17; "Rua Mimoso" 12 and "Ria Formosa"
//   50.012  "Zettlitz" in the village Zettlitz with house 8, and in the village Weiherhaus, 2 km east, with house 3
//   50.016  "Rua Doutor Antonio Carlos de Oliveira Santos Filho" 15
//   50.020  "Avenue Albert II" 25 at five points along 80 m; "Rue Grimaldi" 9 at a point and a building 60 m apart
//   50.024  "Hauptstraße" 5 in the village Oberau and in the village Unterau, 1.4 km east
osmium::memory::Buffer Extract()
{
    SmallExtract osm;
    osm.Village("Kleinfeld", 10.002, 49.999);
    osm.Road("Merchant Street", 10.000, 50.000);
    osm.House("Merchant st", "174", 10.002, 50.000);
    osm.House("Pool Road", "36", 10.010, 50.000);

    osm.Village("Vila Nova", 10.002, 50.003);
    osm.Road("Rua Camila", 10.000, 50.004);
    osm.Road("Rua Camila Martins Vieira", 10.006, 50.004);
    osm.Road("Acesso Norte", 10.000, 50.005);
    osm.Road("Acesso", 10.006, 50.005);
    osm.Road("Acesso Sul", 10.012, 50.005);
    osm.Road("Acesso A", 10.018, 50.005);

    osm.Village("Ruh", 10.002, 50.007);
    osm.Road("Alte Bahnhofstraße", 10.000, 50.008);
    osm.House("Alte Bahnhofstraße", "17", 10.002, 50.008);
    osm.Road("Bahnhofstraße", 10.006, 50.008);
    osm.House("Bahnhofstraße", "17", 10.008, 50.008);
    osm.Road("Rua Mimoso", 10.012, 50.008);
    osm.House("Rua Mimoso", "12", 10.014, 50.008);
    osm.Road("Ria Formosa", 10.018, 50.008);

    osm.Village("Zettlitz", 10.002, 50.0115);
    osm.Road("Zettlitz", 10.000, 50.012);
    osm.House("Zettlitz", "8", 10.002, 50.012);
    osm.Village("Weiherhaus", 10.032, 50.0115);
    osm.Road("Zettlitz", 10.030, 50.012);
    osm.House("Zettlitz", "3", 10.032, 50.012);

    osm.Village("Alto", 10.002, 50.015);
    osm.Road("Rua Doutor Antonio Carlos de Oliveira Santos Filho", 10.000, 50.016);
    osm.House("Rua Doutor Antonio Carlos de Oliveira Santos Filho", "15", 10.002, 50.016);

    osm.Village("Fontvieille", 10.002, 50.019);
    osm.Road("Avenue Albert II", 10.000, 50.020);
    for (const double lon : {10.0010, 10.0013, 10.0016, 10.0019, 10.0021})
        osm.House("Avenue Albert II", "25", lon, 50.020);
    osm.Road("Rue Grimaldi", 10.006, 50.020);
    osm.House("Rue Grimaldi", "9", 10.0070, 50.020);
    osm.Building("Rue Grimaldi", "9", 10.0078, 50.0203);

    osm.Village("Oberau", 10.002, 50.023);
    osm.Road("Hauptstraße", 10.000, 50.024);
    osm.House("Hauptstraße", "5", 10.002, 50.024);
    osm.Village("Unterau", 10.022, 50.023);
    osm.Road("Hauptstraße", 10.020, 50.024);
    osm.House("Hauptstraße", "5", 10.022, 50.024);
    return osm.Take();
}

class OsmAddressSearchTest : public MorvaTest::EngineFixture
{
protected:
    OsmAddressSearchTest() : EngineFixture({.modules = {Context::EModule::Search}}) {}

    void SetUp() override
    {
        EngineFixture::SetUp();
        MorvaTest::BuiltMaps::PublishOsmMap(Extract(), "deu", m_roots.Writable("maps"));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")}));
    }

    // Where the first result of the text stands, in degrees.
    std::pair<double, double> FirstAt(const std::string& text)
    {
        const auto found =
            TakeInTime(Search().GetGeocoder()->Search(Search::CSearchRequest(Root::CString(text)))).m_results;
        if (found.empty())
            return {};
        return {found.front()->m_position.lX / 1e5, found.front()->m_position.lY / 1e5};
    }

    // Per result: "street" for a street, "street number" for an exact address, "~street number" for a near one.
    // near: the request's position, in degrees; none by default.
    std::vector<std::string> Found(const std::string& text, size_t most, std::pair<double, double> near)
    {
        const Library::LONGPOSITION position =
            near.first == 0 ? Library::LONGPOSITION::Invalid
                            : Library::LONGPOSITION(static_cast<int32_t>(near.first * 1e5),
                                                    static_cast<int32_t>(near.second * 1e5));
        std::vector<std::string> shown;
        for (const auto& result :
             TakeInTime(Search().GetGeocoder()->Search(Search::CSearchRequest(Root::CString(text), position)))
                 .m_results)
        {
            const auto& map = dynamic_cast<const Search::CMapSearchResult&>(*result);
            const std::string number = map.m_names[Search::SearchData::AddressPoint].GetBuffer();
            shown.push_back((map.m_bApproximateAddress ? "~" : "") +
                            std::string(map.m_names[Search::SearchData::Street].GetBuffer()) +
                            (number.empty() ? "" : " " + number));
            if (shown.size() == most)
                break;
        }
        return shown;
    }
};

TEST_F(OsmAddressSearchTest, AddressesComeFirstAsPeopleTypeThem)
{
    const struct
    {
        const char* typed;
        std::vector<std::string> first;
        std::pair<double, double> near{};  // longitude, latitude
    } cases[] = {
        // Spelled as its address spells it, or as its road is named: the house on "Merchant Street".
        {"Merchant st 174", {"Merchant Street 174"}},
        {"Merchant Street 174", {"Merchant Street 174"}},
        // No road of its name: the house where it stands, under its own street name.
        {"Pool Road 36", {"Pool Road 36"}},
        // A whole name typed before the longer names that begin with it or hold it, also where they lie nearer.
        {"Rua Camila", {"Rua Camila", "Rua Camila Martins Vieira"}, {10.008, 50.004}},
        {"Acesso", {"Acesso"}, {10.020, 50.005}},
        {"Bahnhofstraße 17", {"Bahnhofstraße 17", "Alte Bahnhofstraße 17"}},
        // A typo in a short word, also where it makes another word of the map ("Ria").
        {"Ria Mimoso 12", {"Rua Mimoso 12"}},
        {"Rux Mimoso 12", {"Rua Mimoso 12"}},
        {"Rua Mimoso 21", {"~Rua Mimoso 12"}},
        // A street of two villages: its house in either is exact, also from the other village.
        {"Zettlitz 8", {"Zettlitz 8"}, {10.032, 50.012}},
        {"Zettlitz 3", {"Zettlitz 3"}, {10.002, 50.012}},
        // More words than are combined: the house number is kept.
        {"Rua Doutor Antonio Carlos de Oliveira Santos Filho 15",
         {"Rua Doutor Antonio Carlos de Oliveira Santos Filho 15"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        const std::vector<std::string> found = Found(c.typed, c.first.size(), c.near);
        EXPECT_EQ(found, c.first);
    }
}
// One street and number in two villages 1.4 km apart, asked near either: the nearer first.
TEST_F(OsmAddressSearchTest, TheSameStreetAndNumberInTwoVillagesNearerFirst)
{
    for (const double lon : {10.002, 10.022, 10.008, 10.016})
    {
        SCOPED_TRACE(lon);
        const auto found =
            TakeInTime(Search().GetGeocoder()->Search(Search::CSearchRequest(
                           Root::CString("Hauptstraße 5"), Library::LONGPOSITION(int32_t(lon * 1e5), 5002400))))
                .m_results;
        ASSERT_EQ(found.size(), 2u);
        EXPECT_NEAR(found.front()->m_position.lX / 1e5, lon < 10.012 ? 10.002 : 10.022, 1e-4);
    }
}

// A number a street holds at several points is answered by its building, else by the point in their middle: the
// one nearest every other.
TEST_F(OsmAddressSearchTest, ANumberHeldAtSeveralPointsIsAnsweredByItsBuildingElseTheirMiddle)
{
    const auto [lon, lat] = FirstAt("Avenue Albert II 25");
    EXPECT_NEAR(lon, 10.0016, 2e-5);
    EXPECT_NEAR(lat, 50.02012, 2e-5);
    const auto [buildingLon, buildingLat] = FirstAt("Rue Grimaldi 9");
    EXPECT_NEAR(buildingLon, 10.0079, 2e-5);
    EXPECT_NEAR(buildingLat, 50.02025, 2e-5);
}
}  // namespace
