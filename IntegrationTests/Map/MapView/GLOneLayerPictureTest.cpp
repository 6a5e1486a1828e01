// Pictures of one layer each, where a fault shows in a few pixels: a road of each class, two classes meeting, an area
// of each kind and a street's name, each alone on a map the builder makes of a small OpenStreetMap extract written
// here, drawn through the engine's own map view straight down and compared with its expected picture, pixel for
// pixel within a tolerance of 16 in a channel for 0.3% of the pixels.
#include "Support/BuiltMaps/OsmMap.h"
#include "Support/EngineMapView/EngineMapViewFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Pictures/Picture.h"

#include <osmium/builder/attr.hpp>
#include <osmium/builder/osm_object_builder.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace osmium::builder::attr;  // NOLINT: the builder's attributes read as a list

constexpr int kChannelTolerance = 16;
constexpr double kShareTolerance = 0.003;

// The small extract, far from Monaco: a way of each road class along its own parallel, a primary road with a
// residential street ending on it, a named street, a square of each kind of land use.
//
//   roads      10.000 to 10.004 E, from 50.000 N a row every 0.002 degree
//   areas      squares of 0.003 by 0.0015 degree, from 10.010 E a column every 0.008 degree, at 50.000 N
constexpr double kRoadsWest = 10.0;
constexpr double kRoadsEast = 10.004;
constexpr double kAreasWest = 10.010;
constexpr double kAreaColumn = 0.008;
constexpr double kSouth = 50.0;
constexpr double kRow = 0.002;

struct RoadCase
{
    const char* picture;
    const char* highway;
};
const RoadCase kRoads[] = {{"motorway", "motorway"},       {"primary", "primary"},         {"secondary", "secondary"},
                           {"tertiary", "tertiary"},       {"residential", "residential"}, {"service", "service"},
                           {"footway", "footway"}};
// The row of the primary road that the junction's street ends on, and the row of the named street.
constexpr size_t kJunctionRow = std::size(kRoads);
constexpr size_t kNamedRow = kJunctionRow + 1;

struct AreaCase
{
    const char* picture;
    const char* key;
    const char* value;
};
const AreaCase kAreas[] = {{"built-up", "landuse", "residential"}, {"forest", "landuse", "forest"},
                           {"water", "natural", "water"},          {"industrial", "landuse", "industrial"},
                           {"cemetery", "landuse", "cemetery"},    {"park", "leisure", "park"},
                           {"cropland", "landuse", "farmland"}};

double RowLatitude(size_t row)
{
    return kSouth + kRow * static_cast<double>(row);
}

double AreaLongitude(size_t column)
{
    return kAreasWest + kAreaColumn * static_cast<double>(column);
}

Library::DOUBLEPOSITION Scene(double lon, double lat)
{
    return {lon * 100000.0, lat * 100000.0};
}

osmium::memory::Buffer SmallExtract()
{
    osmium::memory::Buffer osm(4096, osmium::memory::Buffer::auto_grow::yes);
    const osmium::Timestamp edited("2024-01-15T12:00:00Z");
    int64_t node = 1;
    int64_t way = 1;
    const auto addNode = [&](double lon, double lat)
    {
        osmium::builder::add_node(osm, _id(node), _version(1), _timestamp(edited), _location(lon, lat));
        return node++;
    };
    for (size_t row = 0; row <= kNamedRow; ++row)
    {
        const double lat = RowLatitude(row);
        const int64_t west = addNode(kRoadsWest, lat);
        const int64_t middle = addNode((kRoadsWest + kRoadsEast) / 2, lat);
        const int64_t east = addNode(kRoadsEast, lat);
        if (row == kNamedRow)
        {
            osmium::builder::add_way(osm, _id(way++), _version(1), _timestamp(edited), _nodes({west, middle, east}),
                                     _tag("highway", "residential"), _tag("name", "Au"));
            continue;
        }
        const char* highway = row < kJunctionRow ? kRoads[row].highway : "primary";
        osmium::builder::add_way(osm, _id(way++), _version(1), _timestamp(edited), _nodes({west, middle, east}),
                                 _tag("highway", highway));
        if (row == kJunctionRow)
        {
            const int64_t south = addNode((kRoadsWest + kRoadsEast) / 2, lat - 0.0008);
            osmium::builder::add_way(osm, _id(way++), _version(1), _timestamp(edited), _nodes({south, middle}),
                                     _tag("highway", "residential"));
        }
    }
    for (size_t column = 0; column < std::size(kAreas); ++column)
    {
        const double west = AreaLongitude(column);
        const int64_t first = addNode(west, kSouth);
        const int64_t second = addNode(west + 0.003, kSouth);
        const int64_t third = addNode(west + 0.003, kSouth + 0.0015);
        const int64_t fourth = addNode(west, kSouth + 0.0015);
        osmium::builder::add_way(osm, _id(way++), _version(1), _timestamp(edited),
                                 _nodes({first, second, third, fourth, first}),
                                 _tag(kAreas[column].key, kAreas[column].value));
    }
    return osm;
}

class GLOneLayerPictureTest : public MorvaTest::EngineMapViewFixture
{
protected:
    GLOneLayerPictureTest() : MorvaTest::EngineMapViewFixture(Library::CSize{96, 72}) {}

    void SetUp() override
    {
        MorvaTest::EngineMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        MorvaTest::BuiltMaps::PublishOsmMap(SmallExtract(), "deu", m_roots.Writable("maps"));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")}));
        ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    }

    // The layers straight down over the position, drawn once loaded, against the expected picture of the name.
    void ExpectDrawnAs(std::initializer_list<Map::EGeometryGroup> layers, const Library::DOUBLEPOSITION& centre,
                       float distance, const std::string& name)
    {
        ShowOnly(layers);
        LookDown(centre, distance);
        Draw();
        EXPECT_TRUE(MorvaTest::MatchesPicture(
            LastFrame(), MorvaTest::SourceFolder() / "Tests/Map/MapView/Pictures" / (name + ".png"),
            "GLOneLayerPictureTest." + name, kChannelTolerance, kShareTolerance));
    }
};

// Each road alone across the middle, in its class's width, colours and border.
TEST_F(GLOneLayerPictureTest, ARoadOfEachClass)
{
    for (size_t row = 0; row < std::size(kRoads); ++row)
    {
        SCOPED_TRACE(kRoads[row].picture);
        ExpectDrawnAs({Map::EGeometryGroup::Roads}, Scene((kRoadsWest + kRoadsEast) / 2, RowLatitude(row)), 150.0f,
                      std::string("road-") + kRoads[row].picture);
    }
}

// A residential street ending on a primary road: neither road's border crosses the other's inside.
TEST_F(GLOneLayerPictureTest, TwoRoadClassesMeetWithoutABorderAcrossTheJunction)
{
    ExpectDrawnAs({Map::EGeometryGroup::Roads}, Scene((kRoadsWest + kRoadsEast) / 2, RowLatitude(kJunctionRow)),
                  150.0f, "roads-junction");
}

// Each square's south-west corner in the middle: the land use's colour north-east of it, the land's elsewhere.
TEST_F(GLOneLayerPictureTest, AnAreaOfEachKind)
{
    for (size_t column = 0; column < std::size(kAreas); ++column)
    {
        SCOPED_TRACE(kAreas[column].picture);
        ExpectDrawnAs({Map::EGeometryGroup::Area}, Scene(AreaLongitude(column), kSouth), 150.0f,
                      std::string("area-") + kAreas[column].picture);
    }
}

// The street's name along it, faded in.
TEST_F(GLOneLayerPictureTest, AStreetsName)
{
    ExpectDrawnAs({Map::EGeometryGroup::Roads, Map::EGeometryGroup::Collections},
                  Scene((kRoadsWest + kRoadsEast) / 2, RowLatitude(kNamedRow)), 150.0f, "label-street");
}
}  // namespace
