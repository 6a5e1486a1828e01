// The guidance records of the built Monaco, read back through the engine as the warning and guidance analyzers read
// them, against a scan of the extract of this test's own: libosmium over the raw tags, none of the builder's tag
// rules, and GeographicLib for the cameras' headings.
#include "MapBuilder/Verify/Verification.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/BrunnelTile.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "MapBuilder/Verify/LoadedMap.h"
#include "MonacoExtract.h"

#include "Support/OsmExtract/ReadOsmExtract.h"
#include "Support/Samples/OsmBlobs.h"
#include "Support/Warnings/OsmTags.h"

#include <GeographicLib/Geodesic.hpp>
#include <osmium/osm/node.hpp>
#include <osmium/osm/relation.hpp>
#include <osmium/osm/way.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
using Point = MorvaTest::Warnings::OsmPoint;
using MorvaTest::Warnings::ForCars;
using MorvaTest::Warnings::PointOf;
using MorvaTest::Warnings::Tagged;

// The database's radar types.
constexpr int32_t kFixed = 1;
constexpr int32_t kRedLight = 2;

struct ReferenceCamera
{
    Point position;
    int32_t type = 0;
    int32_t speedLimit = 0;
    double heading = -1;  // degrees of the watched traffic, -1 for both ways

    auto operator<=>(const ReferenceCamera&) const = default;
};

struct ExtractFacts
{
    std::set<Point> crossings;                            // level crossings on roads for cars
    std::vector<ReferenceCamera> cameras;                 // by position
    std::set<std::pair<std::string, std::string>> exits;  // motorway junctions with a number: number, name
    std::map<std::string, Point> exitPositions;           // by number
    std::multiset<std::string> restAreas;                 // names, "" for none
    // The ways for cars with a plain number as their limit, by the segments of each way for cars (either way
    // round); a segment of two ways gives none.
    std::map<std::pair<Point, Point>, std::optional<int64_t>> wayOfSegment;
    std::map<int64_t, int32_t> limitOfWay;  // km/h
};

// Enforcement relations of speed limits: limit and the device and "from" nodes.
struct Enforcement
{
    int32_t limit = 0;
    std::vector<int64_t> devices;
    int64_t from = 0;
};

class RelationScan : public MorvaTest::OsmExtractHandler
{
public:
    void relation(const osmium::Relation& relation) override
    {
        const osmium::TagList& tags = relation.tags();
        if (!Tagged(tags, "type", "enforcement") || !Tagged(tags, "enforcement", "maxspeed"))
            return;
        Enforcement& enforcement = enforcements.emplace_back();
        enforcement.limit = std::atoi(tags.get_value_by_key("maxspeed", "0"));
        for (const osmium::RelationMember& member : relation.members())
        {
            if (member.type() != osmium::item_type::node)
                continue;
            if (std::string(member.role()) == "device")
                enforcement.devices.push_back(member.ref());
            else if (std::string(member.role()) == "from" && enforcement.from == 0)
                enforcement.from = member.ref();
        }
    }

    std::vector<Enforcement> enforcements;
};

// Read after the relations, so that only the nodes of cameras and those their relations name keep their locations.
class NodeAndWayScan : public MorvaTest::OsmExtractHandler
{
public:
    explicit NodeAndWayScan(const std::vector<Enforcement>& enforcements)
    {
        for (const Enforcement& enforcement : enforcements)
        {
            m_located.insert(enforcement.devices.begin(), enforcement.devices.end());
            m_located.insert(enforcement.from);
        }
    }

    void node(const osmium::Node& node) override
    {
        const osmium::TagList& tags = node.tags();
        if (Tagged(tags, "railway", "level_crossing"))
            crossingNodes.insert(node.id());
        const bool speedCamera = Tagged(tags, "highway", "speed_camera");
        if (speedCamera)
            speedCameraNodes.emplace(node.id(), std::atoi(tags.get_value_by_key("maxspeed", "0")));
        if (speedCamera || m_located.contains(node.id()))
            locations[node.id()] = node.location();
        if (Tagged(tags, "enforcement", "traffic_signals"))
            facts.cameras.push_back({PointOf(node.location()), kRedLight, 0, -1});
        if (Tagged(tags, "highway", "motorway_junction") && tags.has_key("ref"))
        {
            facts.exits.emplace(tags.get_value_by_key("ref"), tags.get_value_by_key("name", ""));
            facts.exitPositions[tags.get_value_by_key("ref")] = PointOf(node.location());
        }
        if (Tagged(tags, "highway", "rest_area") || Tagged(tags, "highway", "services"))
            facts.restAreas.insert(tags.get_value_by_key("name", ""));
    }

    void way(const osmium::Way& way) override
    {
        const osmium::TagList& tags = way.tags();
        if (ForCars(tags))
        {
            for (const osmium::NodeRef& node : way.nodes())
            {
                if (crossingNodes.contains(node.ref()))
                    facts.crossings.insert(PointOf(node.location()));
            }
            if (AllNodesKnown(way))
                AddSegments(way);
        }
        const bool restArea = Tagged(tags, "highway", "rest_area") || Tagged(tags, "highway", "services");
        if (restArea && way.is_closed() && AllNodesKnown(way))
            facts.restAreas.insert(tags.get_value_by_key("name", ""));
    }

    void AddSegments(const osmium::Way& way)
    {
        for (size_t i = 1; i < way.nodes().size(); ++i)
        {
            const Point from = PointOf(way.nodes()[i - 1].location());
            const Point to = PointOf(way.nodes()[i].location());
            for (const auto& segment : {std::make_pair(from, to), std::make_pair(to, from)})
            {
                const auto [entry, added] = facts.wayOfSegment.emplace(segment, way.id());
                if (!added && entry->second != way.id())
                    entry->second.reset();
            }
        }
        const osmium::TagList& tags = way.tags();
        const char* limit = tags.get_value_by_key("maxspeed");
        if (limit && std::string(limit).find_first_not_of("0123456789") == std::string::npos &&
            !tags.has_key("maxspeed:forward") && !tags.has_key("maxspeed:backward"))
            facts.limitOfWay[way.id()] = std::atoi(limit);
    }

    static bool AllNodesKnown(const osmium::Way& way)
    {
        for (const osmium::NodeRef& node : way.nodes())
        {
            if (!node.location().valid())
                return false;
        }
        return true;
    }

    ExtractFacts facts;
    std::map<int64_t, osmium::Location> locations;  // of the cameras and the nodes their relations name
    std::set<int64_t> crossingNodes;
    std::map<int64_t, int32_t> speedCameraNodes;  // node, its own limit

private:
    std::set<int64_t> m_located;
};

// Degrees clockwise from north, between the points as the map holds them: a "from" node a few metres from its
// camera turns by degrees when both are rounded to the map's units.
double Azimuth(const Point& from, const Point& to)
{
    double azimuth = 0;
    double backAzimuth = 0;
    GeographicLib::Geodesic::WGS84().Inverse(from.second / 1e5, from.first / 1e5, to.second / 1e5, to.first / 1e5,
                                             azimuth, backAzimuth);
    return std::fmod(azimuth + 360.0, 360.0);
}

ExtractFacts ScanExtract()
{
    RelationScan relations;
    MorvaTest::ReadOsmExtract(MorvaTest::OsmExtractPath(), osmium::osm_entity_bits::relation, relations);
    NodeAndWayScan scan(relations.enforcements);
    MorvaTest::ReadOsmExtract(MorvaTest::OsmExtractPath(), osmium::osm_entity_bits::node | osmium::osm_entity_bits::way,
                              scan);
    for (const Enforcement& enforcement : relations.enforcements)
    {
        for (const int64_t device : enforcement.devices)
        {
            const Point at = PointOf(scan.locations.at(device));
            double heading = -1;
            if (const auto from = scan.locations.find(enforcement.from); from != scan.locations.end())
                heading = Azimuth(PointOf(from->second), at);
            scan.facts.cameras.push_back({at, kFixed, enforcement.limit, heading});
            scan.speedCameraNodes.erase(device);
        }
    }
    for (const auto& [node, limit] : scan.speedCameraNodes)
        scan.facts.cameras.push_back({PointOf(scan.locations.at(node)), kFixed, limit, -1});
    std::sort(scan.facts.cameras.begin(), scan.facts.cameras.end());
    return scan.facts;
}

std::string Text(const Root::CString& text)
{
    return text.GetBuffer() ? text.GetBuffer() : "";
}

class MonacoGuidanceReferenceTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_facts = new ExtractFacts(ScanExtract());
        s_map = new MapBuilder::MapBuild(MorvaTest::ReadMonacoExtract().Build());
    }
    static void TearDownTestSuite()
    {
        delete s_facts;
        delete s_map;
    }

    MonacoGuidanceReferenceTest() { EXPECT_TRUE(m_built.loaded); }

    static const ExtractFacts& Facts() { return *s_facts; }
    MapReader::ISDKMapReader& Reader() const { return m_built.Reader(); }

    // The tiles of the map at level of detail 0 that meet its box.
    template <class Tiles> auto OfThisMap(Tiles tiles) const
    {
        std::vector<decltype(tiles->GetNext())> found;
        for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
        {
            if (tile->GetIso() == m_built.iso)
                found.push_back(tile);
        }
        return found;
    }

    inline static ExtractFacts* s_facts = nullptr;
    inline static MapBuilder::MapBuild* s_map = nullptr;
    MorvaTest::LoadedMap m_built{*s_map};
};

// Railway-crossing analysis looks for brunnels that are crossings: each level crossing of a road for cars is one,
// at the node's own point.
TEST_F(MonacoGuidanceReferenceTest, EveryLevelCrossingOfARoadIsACrossingBrunnelAtItsNode)
{
    std::multiset<Point> read;
    for (const auto& tile : OfThisMap(MapBuilder::Take(Reader().GetBrunnels(m_built.box, MapReader::Lod(0)))))
    {
        Root::Enumerator<MapReader::IBrunnel::Ptr> brunnels = MapBuilder::Take(tile->GetData());
        for (auto brunnel = brunnels ? brunnels->GetNext() : nullptr; brunnel; brunnel = brunnels->GetNext())
        {
            if (!brunnel->IsRailwayCrossing())
                continue;
            ASSERT_EQ(brunnel->GetPoints().size(), 1u);
            read.emplace(brunnel->GetPoints().front().lX, brunnel->GetPoints().front().lY);
        }
    }
    EXPECT_EQ(Facts().crossings.size(), 2u);  // on Chemin des Pins
    EXPECT_EQ(std::set<Point>(read.begin(), read.end()), Facts().crossings);
    EXPECT_EQ(read.size(), Facts().crossings.size());
}

// The camera database in the maps folder: every device of an enforcement relation with its relation's limit and the
// heading from its "from" node, every red-light node, every other camera node.
TEST_F(MonacoGuidanceReferenceTest, TheCameraDatabaseHoldsTheExtractsCameras)
{
    std::vector<ReferenceCamera> read;
    for (const MapReader::CSpeedCamera& camera : MapBuilder::Take(Reader().GetSpeedCameras(m_built.box)))
    {
        const bool oneWay = camera.GetHeading().IsValid() && !camera.IsBothWays();
        read.push_back({{camera.GetPosition().lX, camera.GetPosition().lY},
                        static_cast<int32_t>(camera.GetType()),
                        camera.GetSpeedLimit(),
                        oneWay ? camera.GetHeading().Get() : -1});
        EXPECT_FALSE(camera.IsImperial());
    }
    std::sort(read.begin(), read.end());
    const std::vector<ReferenceCamera>& expected = Facts().cameras;
    ASSERT_EQ(expected.size(), 5u);  // three devices of 70, 50 and 50 km/h, two red-light cameras
    ASSERT_EQ(read.size(), expected.size());
    for (size_t i = 0; i < read.size(); ++i)
    {
        SCOPED_TRACE(std::to_string(expected[i].position.first) + ", " + std::to_string(expected[i].position.second));
        EXPECT_EQ(read[i].position, expected[i].position);
        EXPECT_EQ(read[i].type, expected[i].type);
        EXPECT_EQ(read[i].speedLimit, expected[i].speedLimit);
        // Stored in whole degrees.
        EXPECT_EQ(read[i].heading < 0, expected[i].heading < 0);
        if (expected[i].heading >= 0)
        {
            EXPECT_LE(std::abs(std::remainder(read[i].heading - expected[i].heading, 360.0)), 1.0);
        }
    }
}

// The highway exit analysis reads the signposts of controlled-access roads: their exit numbers and names are the
// extract's motorway junctions, each on a road that ends at its junction's node.
TEST_F(MonacoGuidanceReferenceTest, ExitSignsOfMotorwaysAreTheExtractsJunctions)
{
    std::set<std::pair<std::string, std::string>> read;
    std::map<std::string, std::set<Point>> endsOfRoads;  // by exit number
    for (const auto& tile :
         OfThisMap(MapBuilder::Take(Reader().GetRoads(m_built.box, MapReader::Lod(0), MapReader::TElementType::Ferry))))
    {
        // Every kind of road element but railways.
        MapReader::RoadEnumerator roads = MapBuilder::Take(tile->GetData(static_cast<MapReader::ERoadType>(0x3FF)));
        for (auto road = roads ? roads->GetNext() : nullptr; road; road = roads->GetNext())
        {
            if (road->GetAttribute().GetAttribute(MapReader::ControlledAccess) == 0)
                continue;
            std::unique_ptr<Root::IEnumerator<MapReader::ISignPost::Ptr>> signs = MapBuilder::Take(road->GetSigns());
            for (auto sign = signs ? signs->GetNext() : nullptr; sign; sign = signs->GetNext())
            {
                std::string number;
                std::string name;
                for (const auto& line : sign->GetLanes())
                {
                    if (line->IsExitNumber())
                        number = Text(line->GetName());
                    if (line->IsExitName())
                        name = Text(line->GetName());
                }
                if (number.empty())
                    continue;
                read.emplace(number, name);
                const std::vector<Library::LONGPOSITION>& points = *road->GetGeometry();
                endsOfRoads[number].insert({points.front().lX, points.front().lY});
                endsOfRoads[number].insert({points.back().lX, points.back().lY});
            }
        }
    }
    EXPECT_EQ(Facts().exits.size(), 3u);  // the A8's 56, 57 and 58
    EXPECT_EQ(read, Facts().exits);
    for (const auto& [number, at] : Facts().exitPositions)
    {
        SCOPED_TRACE("exit " + number);
        EXPECT_TRUE(endsOfRoads[number].contains(at));
    }
}

// The speed-limit lookup reads the limit of a road from its attributes: every road of a way with a limit has it,
// the road matched to its way by its first segment.
TEST_F(MonacoGuidanceReferenceTest, RoadsHaveTheLimitsOfTheirWays)
{
    std::map<int64_t, std::set<uint32_t>> readLimits;  // by way
    for (const auto& tile :
         OfThisMap(MapBuilder::Take(Reader().GetRoads(m_built.box, MapReader::Lod(0), MapReader::TElementType::Ferry))))
    {
        MapReader::RoadEnumerator roads = MapBuilder::Take(tile->GetData(static_cast<MapReader::ERoadType>(0x3FF)));
        for (auto road = roads ? roads->GetNext() : nullptr; road; road = roads->GetNext())
        {
            const std::vector<Library::LONGPOSITION>& points = *road->GetGeometry();
            if (points.size() < 2)
                continue;
            const auto way = Facts().wayOfSegment.find({{points[0].lX, points[0].lY}, {points[1].lX, points[1].lY}});
            if (way != Facts().wayOfSegment.end() && way->second && Facts().limitOfWay.contains(*way->second))
                readLimits[*way->second].insert(road->GetAttribute().GetAttribute(MapReader::SpeedRestriction));
        }
    }
    EXPECT_EQ(Facts().limitOfWay.size(), 121u);
    size_t matched = 0;
    for (const auto& [way, limit] : Facts().limitOfWay)
    {
        const auto read = readLimits.find(way);
        if (read == readLimits.end())
            continue;
        ++matched;
        EXPECT_EQ(read->second, std::set<uint32_t>{static_cast<uint32_t>(limit)}) << "way " << way;
    }
    // No way of a limit shares all its roads' first segments with another way here.
    EXPECT_EQ(matched, Facts().limitOfWay.size());
}

// Rest areas and services, nodes and closed ways, are rest-area POIs with their names.
TEST_F(MonacoGuidanceReferenceTest, RestAreasAndServicesAreRestAreaPois)
{
    std::multiset<std::string> read;
    for (const auto& tile : OfThisMap(MapBuilder::Take(Reader().GetPois(m_built.box, MapReader::Lod(0)))))
    {
        Root::Enumerator<MapReader::IPoi::Ptr> pois = MapBuilder::Take(tile->GetData({MapReader::EPoiType::Rest_Area}));
        for (auto poi = pois ? pois->GetNext() : nullptr; poi; poi = pois->GetNext())
        {
            if (poi->GetCategory() != MapReader::EPoiType::Rest_Area)
                continue;
            const MapReader::IName::Ptr name = MapBuilder::Take(poi->GetName());
            read.insert(name ? Text(name->ToString()) : "");
        }
    }
    EXPECT_TRUE(Facts().restAreas.contains("Aire de Beausoleil"));
    EXPECT_EQ(read, Facts().restAreas);
}
}  // namespace
