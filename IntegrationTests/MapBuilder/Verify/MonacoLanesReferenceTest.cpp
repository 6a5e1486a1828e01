// The lane records of the built Monaco and of the "monaco-guidance" map, read back through the engine as lane
// guidance reads them, against a scan of the extract of this test's own: libosmium over the raw tags, none of the
// builder's tag rules.
#include "MapBuilder/Verify/Verification.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapBuilder/Verify/LoadedMap.h"
#include "MonacoExtract.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/OsmExtract/ReadOsmExtract.h"
#include "Support/Samples/OsmBlobs.h"
#include "Support/Warnings/OsmTags.h"

#include <osmium/osm/node.hpp>
#include <osmium/osm/relation.hpp>
#include <osmium/osm/way.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Unity builds put this file beside others with names of their own.
namespace LanesReference
{
using Point = MorvaTest::Warnings::OsmPoint;
using MorvaTest::Warnings::PointOf;

constexpr uint8_t kAlong = 1;
constexpr uint8_t kAgainst = 2;
constexpr int kPlaceNameLine = 6;

std::string Value(const osmium::TagList& tags, const char* key)
{
    const char* value = tags.get_value_by_key(key);
    return value ? value : "";
}

// The highway values a car may drive on, unless the most specific access key closes the way to it.
bool ForCars(const osmium::TagList& tags)
{
    static const std::set<std::string> kClasses = {
        "motorway",    "motorway_link", "trunk",         "trunk_link",  "primary",      "primary_link",
        "secondary",   "secondary_link", "tertiary",     "tertiary_link", "unclassified", "residential",
        "living_street", "service",      "road",          "track"};
    if (!kClasses.contains(Value(tags, "highway")))
        return false;
    for (const char* key : {"motorcar", "motor_vehicle", "vehicle", "access"})
    {
        if (const std::string access = Value(tags, key); !access.empty())
            return access != "no" && access != "agricultural" && access != "forestry";
    }
    return true;
}

// +1 along the way's nodes only, -1 against them only, 0 both ways.
int OneWayOf(const osmium::TagList& tags)
{
    const std::string oneway = Value(tags, "oneway");
    if (oneway == "yes" || oneway == "1" || oneway == "true")
        return 1;
    if (oneway == "-1" || oneway == "reverse")
        return -1;
    if (oneway == "no")
        return 0;
    const std::string highway = Value(tags, "highway");
    const std::string junction = Value(tags, "junction");
    return highway == "motorway" || highway == "motorway_link" || junction == "roundabout" || junction == "circular";
}

struct WayLanes
{
    int along = 0;
    int shared = 0;
    int against = 0;
};

// A way's stretch that meets a node: whether it goes on from the node along the way's nodes, and whether a car may
// drive it away from the node.
struct Stretch
{
    int64_t way = 0;
    bool afterNode = false;
    bool leaves = false;
    Point next;  // the stretch's node beside this one
};

struct LaneFacts
{
    std::map<int64_t, WayLanes> lanesOfWay;  // the car ways with a lane count
    size_t perLaneTags = 0;                  // ways with a tag of single lanes ("turn:lanes", ...)
    // Either way round; none for a segment of two ways.
    std::map<std::pair<Point, Point>, std::optional<int64_t>> wayOfSegment;
    // At every node of a car way, by its point; of two nodes at one point of the map, the one more ways meet at.
    std::map<Point, std::vector<Stretch>> stretchesAt;
    std::map<int64_t, int> oneWayOf;
    std::set<std::pair<int64_t, Point>> restrictedFrom;  // a turn restriction from the way at the node
    std::map<int64_t, std::vector<uint32_t>> arrowsOfWay;  // "turn:lanes" of one-way ways, rightmost lane first
    std::map<int64_t, std::vector<std::string>> destinationsOfWay;  // "destination", entry by entry
    std::map<int64_t, std::vector<Point>> pointsOfWay;              // of the ways with "turn:lanes"
    std::map<int64_t, Point> nodes;                                 // of the car ways
};

std::vector<std::string> Split(const std::string& value, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end = value.find(separator); end != std::string::npos; end = value.find(separator, start))
    {
        parts.push_back(value.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(value.substr(start));
    return parts;
}

// The direction category bits of a lane's "turn:lanes" entry.
uint32_t ArrowBits(const std::string& lane)
{
    static const std::map<std::string, uint32_t> kBits = {
        {"through", 1 << 0},    {"slight_right", 1 << 1}, {"right", 1 << 2}, {"sharp_right", 1 << 3},
        {"reverse", 1 << 4},    {"sharp_left", 1 << 5},   {"left", 1 << 6},  {"slight_left", 1 << 7}};
    uint32_t bits = 0;
    for (const std::string& arrow : Split(lane, ';'))
        bits |= kBits.contains(arrow) ? kBits.at(arrow) : 0;
    return bits;
}

class RelationScan : public MorvaTest::OsmExtractHandler
{
public:
    void relation(const osmium::Relation& relation) override
    {
        if (Value(relation.tags(), "type") != "restriction")
            return;
        int64_t from = 0;
        int64_t via = 0;
        for (const osmium::RelationMember& member : relation.members())
        {
            if (member.type() == osmium::item_type::way && std::string(member.role()) == "from")
                from = member.ref();
            if (member.type() == osmium::item_type::node && std::string(member.role()) == "via")
                via = member.ref();
        }
        if (from != 0 && via != 0)
            fromVia.emplace_back(from, via);
    }

    std::vector<std::pair<int64_t, int64_t>> fromVia;
};

// Read after the relations, so that of the nodes off the car ways only the restrictions' via nodes keep their points.
class WayScan : public MorvaTest::OsmExtractHandler
{
public:
    explicit WayScan(const std::vector<std::pair<int64_t, int64_t>>& fromVia)
    {
        for (const auto& [from, via] : fromVia)
            m_vias.insert(via);
    }

    void node(const osmium::Node& node) override
    {
        if (m_vias.contains(node.id()))
            viaPoints[node.id()] = PointOf(node.location());
    }

    void way(const osmium::Way& way) override
    {
        const osmium::TagList& tags = way.tags();
        if (!tags.has_key("highway") || way.nodes().size() < 2)
            return;
        std::vector<Point> points;
        for (const osmium::NodeRef& node : way.nodes())
        {
            if (!node.location().valid())
                return;
            points.push_back(PointOf(node.location()));
        }
        // Roads of footways may lie on the segments of a road: a segment of two ways names neither.
        const bool forCars = ForCars(tags);
        for (size_t i = 0; i + 1 < points.size(); ++i)
        {
            const auto [segment, added] = facts.wayOfSegment.emplace(std::minmax(points[i], points[i + 1]), way.id());
            if (!added)
                segment->second.reset();
        }
        if (!forCars)
            return;
        const int oneWay = OneWayOf(tags);
        facts.oneWayOf[way.id()] = oneWay;
        for (const osmium::Tag& tag : tags)
        {
            if (std::strstr(tag.key(), ":lanes") != nullptr)
            {
                ++facts.perLaneTags;
                break;
            }
        }
        if (const char* turns = tags.get_value_by_key("turn:lanes"); turns && oneWay > 0)
        {
            std::vector<std::string> lanes = Split(turns, '|');
            for (auto lane = lanes.rbegin(); lane != lanes.rend(); ++lane)
                facts.arrowsOfWay[way.id()].push_back(ArrowBits(*lane));
            facts.pointsOfWay[way.id()] = points;
        }
        if (const char* destination = tags.get_value_by_key("destination"))
            facts.destinationsOfWay[way.id()] = Split(destination, ';');
        if (const char* count = tags.get_value_by_key("lanes"))
        {
            const int lanes = std::atoi(count);
            if (oneWay == 0)
                facts.lanesOfWay[way.id()] = {lanes / 2, lanes % 2, lanes / 2};
            else
                facts.lanesOfWay[way.id()] = oneWay > 0 ? WayLanes{lanes, 0, 0} : WayLanes{0, 0, lanes};
        }
        for (size_t i = 0; i < points.size(); ++i)
        {
            facts.nodes[way.nodes()[i].ref()] = points[i];
            std::vector<Stretch>& at = stretchesOfNode[way.nodes()[i].ref()];
            if (i > 0)
                at.push_back({way.id(), false, oneWay <= 0, points[i - 1]});
            if (i + 1 < points.size())
                at.push_back({way.id(), true, oneWay >= 0, points[i + 1]});
        }
    }

    std::map<int64_t, std::vector<Stretch>> stretchesOfNode;
    LaneFacts facts;
    std::map<int64_t, Point> viaPoints;

private:
    std::set<int64_t> m_vias;
};

LaneFacts ScanLanes(const std::string& path)
{
    RelationScan relations;
    MorvaTest::ReadOsmExtract(path, osmium::osm_entity_bits::relation, relations);
    WayScan scan(relations.fromVia);
    MorvaTest::ReadOsmExtract(path, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, scan);
    for (auto& [node, stretches] : scan.stretchesOfNode)
    {
        std::vector<Stretch>& at = scan.facts.stretchesAt[scan.facts.nodes.at(node)];
        if (stretches.size() > at.size())
            at = std::move(stretches);
    }
    for (const auto& [from, via] : relations.fromVia)
    {
        if (const auto at = scan.viaPoints.find(via); at != scan.viaPoints.end())
            scan.facts.restrictedFrom.emplace(from, at->second);
    }
    return scan.facts;
}

// A road of the map as lane guidance reads it.
struct ReadRoad
{
    MapReader::IRoadExtended::Ptr road;
    std::optional<int64_t> way;
    Point first;
    Point last;
    CLanesDirections directions;
    CLanesConectivity lanes;
};

// Every road of the map, with its lanes.
std::vector<ReadRoad> ReadRoads(const MorvaTest::LoadedMap& map, const LaneFacts& facts)
{
    std::vector<ReadRoad> read;
    auto tiles = MapBuilder::Take(map.Reader().GetRoads(map.box, MapReader::Lod(0), MapReader::TElementType::Ferry));
    for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        if (tile->GetIso() != map.iso)
            continue;
        MapReader::RoadEnumerator roads = MapBuilder::Take(tile->GetData(static_cast<MapReader::ERoadType>(0x3FF)));
        for (auto road = roads ? roads->GetNext() : nullptr; road; road = roads->GetNext())
        {
            const std::vector<Library::LONGPOSITION>& points = *road->GetGeometry();
            if (points.size() < 2)
                continue;
            ReadRoad& entry = read.emplace_back();
            entry.road = road;
            entry.first = {points.front().lX, points.front().lY};
            entry.last = {points.back().lX, points.back().lY};
            const auto way = facts.wayOfSegment.find(std::minmax(entry.first, Point{points[1].lX, points[1].lY}));
            if (way != facts.wayOfSegment.end())
                entry.way = way->second;
            std::tie(entry.directions, entry.lanes) = MapBuilder::Take(road->GetLanes());
        }
    }
    return read;
}

// The numbers of the lanes with one of the direction codes.
std::set<uint32_t> LanesWith(const CLanesDirections& directions, std::initializer_list<uint8_t> codes)
{
    std::set<uint32_t> lanes;
    for (uint32_t lane = 0; lane < directions.GetDirectionsCount(); ++lane)
    {
        if (std::find(codes.begin(), codes.end(), directions.GetDirection(lane)) != codes.end())
            lanes.insert(lane + 1);
    }
    return lanes;
}

// A map built from an extract, and the scan of that extract, shared by the tests of a suite.
template <class Source> class BuiltLanesTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_facts = new LaneFacts(ScanLanes(Source::Path()));
        s_map = new MapBuilder::MapBuild(MorvaTest::ReadMonacoExtract(Source::Path(), Source::kCounts).Build());
    }
    static void TearDownTestSuite()
    {
        delete s_facts;
        delete s_map;
    }

    BuiltLanesTest() { EXPECT_TRUE(m_built.loaded); }

    static const LaneFacts& Facts() { return *s_facts; }
    std::vector<ReadRoad> Roads() const { return ReadRoads(m_built, *s_facts); }

    inline static LaneFacts* s_facts = nullptr;
    inline static MapBuilder::MapBuild* s_map = nullptr;
    MorvaTest::LoadedMap m_built{*s_map};
};

// Monaco with the lanes of its counted ways written, which the builder's own map leaves out (Lanes.h).
struct MonacoWithCountedLanes
{
    static std::string Path() { return MorvaTest::OsmExtractPath(); }
    static constexpr MapBuilder::ELaneCounts kCounts = MapBuilder::ELaneCounts::Write;
};
using MonacoLanesReferenceTest = BuiltLanesTest<MonacoWithCountedLanes>;

// Monaco's ways give lane counts alone: every road of a way with a count has that many lanes, split by direction
// as the way is driven, without arrows, dividers or a vehicle of its own; every other road has none.
TEST_F(MonacoLanesReferenceTest, RoadsOfWaysWithLaneCountsHaveTheirLanesSplitByDirection)
{
    const LaneFacts& facts = Facts();
    EXPECT_EQ(facts.lanesOfWay.size(), 353u);
    EXPECT_EQ(facts.perLaneTags, 0u);
    std::set<int64_t> waysRead;
    for (const ReadRoad& read : Roads())
    {
        const auto expected = read.way ? facts.lanesOfWay.find(*read.way) : facts.lanesOfWay.end();
        const uint32_t count = read.directions.GetDirectionsCount();
        EXPECT_EQ(read.lanes.GetLanesCount(), count);
        EXPECT_EQ(read.road->GetAttribute().GetAttribute(MapReader::LanesFlag), count > 0 ? 1u : 0u);
        if (expected == facts.lanesOfWay.end())
        {
            // A road whose first segment is on two ways may have either's lanes.
            if (read.way)
            {
                EXPECT_EQ(count, 0u) << "way " << *read.way;
            }
            continue;
        }
        SCOPED_TRACE("way " + std::to_string(*read.way));
        waysRead.insert(*read.way);
        const WayLanes& lanes = expected->second;
        EXPECT_EQ(LanesWith(read.directions, {kAlong}).size(), static_cast<size_t>(lanes.along));
        EXPECT_EQ(LanesWith(read.directions, {0}).size(), static_cast<size_t>(lanes.shared));
        EXPECT_EQ(LanesWith(read.directions, {kAgainst}).size(), static_cast<size_t>(lanes.against));
        // Lane 1 is the rightmost along the points: the lanes along them come first, then the shared ones.
        const auto across = [](uint8_t code) { return code == kAlong ? 0 : code == 0 ? 1 : 2; };
        for (uint32_t lane = 1; lane < count; ++lane)
            EXPECT_LE(across(read.directions.GetDirection(lane - 1)), across(read.directions.GetDirection(lane)));
        for (uint32_t lane = 0; lane < count; ++lane)
        {
            EXPECT_EQ(read.lanes.GetLane(lane).GetLaneData(), 0u);
            EXPECT_EQ(read.directions.GetVehicleType(lane), MapBuilder::kLaneMotorVehicles);
        }
    }
    EXPECT_EQ(waysRead.size(), facts.lanesOfWay.size());
}

// Where a road with lanes is driven into a node of three or more roads, its lanes lead into the roads a car can
// leave by: each connection reaches one road that leaves that node, from lanes driven into it to lanes driven away.
// Only a turn restriction from the road at the node, or no road to leave by, leaves such an end without one.
TEST_F(MonacoLanesReferenceTest, LaneConnectionsLeadFromLanesDrivenIntoAJunctionIntoLanesOfTheRoadsThatLeaveIt)
{
    const LaneFacts& facts = Facts();
    const std::vector<ReadRoad> roads = Roads();
    std::map<MapReader::CObjectId, const ReadRoad*> byId;
    for (const ReadRoad& road : roads)
        byId.emplace(road.road->GetId(), &road);
    const auto junctionAt = [&facts](const Point& at)
    {
        const auto stretches = facts.stretchesAt.find(at);
        return stretches != facts.stretchesAt.end() && stretches->second.size() >= 3;
    };

    size_t connections = 0;
    size_t endsExpected = 0;
    size_t endsConnected = 0;
    for (const ReadRoad& from : roads)
    {
        if (!from.way || from.directions.GetDirectionsCount() == 0 || from.first == from.last)
            continue;
        SCOPED_TRACE("way " + std::to_string(*from.way));
        std::set<Point> connectedEnds;
        CLanesConectivity lanes = from.lanes;
        for (uint32_t set = 0; set < lanes.GetConectivityCount(); ++set)
        {
            ++connections;
            const CConectedArray& connection = lanes.GetConnectivity(set);
            ASSERT_EQ(connection.GetOffsetsCount(), 1u);
            ASSERT_TRUE(byId.contains(connection.GetIdAt(0)));
            const ReadRoad& to = *byId.at(connection.GetIdAt(0));
            // The junction is the end the two roads share.
            const bool atLast = to.first == from.last || to.last == from.last;
            ASSERT_TRUE(atLast || to.first == from.first || to.last == from.first);
            const Point at = atLast ? from.last : from.first;
            EXPECT_TRUE(junctionAt(at)) << at.first << ", " << at.second;
            connectedEnds.insert(at);
            const std::set<uint32_t> into = LanesWith(from.directions, {0, atLast ? kAlong : kAgainst});
            const bool toAlong = to.first == at;
            std::set<uint32_t> away = LanesWith(to.directions, {0, toAlong ? kAlong : kAgainst});
            if (away.empty())
                away.insert(1);
            ASSERT_GT(connection.GetCLanesCount(), 0u);
            for (uint32_t pair = 0; pair < connection.GetCLanesCount(); ++pair)
            {
                EXPECT_TRUE(into.contains(connection.GetFromRoadIndex(pair)));
                EXPECT_TRUE(away.contains(connection.GetToRoadIndex(pair)));
            }
        }
        const int oneWay = facts.oneWayOf.at(*from.way);
        for (const auto& [at, into, side] : {std::tuple(from.last, oneWay >= 0, false),
                                              std::tuple(from.first, oneWay <= 0, true)})
        {
            const bool afterNode = side;
            if (!into || !junctionAt(at) || facts.restrictedFrom.contains({*from.way, at}))
                continue;
            const std::vector<Stretch>& stretches = facts.stretchesAt.at(at);
            const bool leave = std::any_of(stretches.begin(), stretches.end(), [&](const Stretch& stretch)
                                           { return stretch.leaves && !(stretch.way == *from.way &&
                                                                        stretch.afterNode == afterNode); });
            if (!leave)
                continue;
            ++endsExpected;
            endsConnected += connectedEnds.contains(at);
            EXPECT_TRUE(connectedEnds.contains(at)) << at.first << ", " << at.second;
        }
    }
    EXPECT_GT(endsExpected, 0u);
    EXPECT_EQ(endsConnected, endsExpected);
    EXPECT_GT(connections, endsConnected);
}

// The "monaco-guidance" map: the extract with the synthetic tags of Data/osm/monaco-guidance.osc at four junctions,
// built as the builder builds it.
struct MonacoGuidance
{
    static std::string Path() { return MorvaTest::GuidanceExtract(); }
    static constexpr MapBuilder::ELaneCounts kCounts = MapBuilder::ELaneCounts::Leave;
};
using MonacoGuidanceLanesTest = BuiltLanesTest<MonacoGuidance>;

// The road of the way that ends at the node, or that begins there.
const ReadRoad* RoadOf(const std::vector<ReadRoad>& roads, int64_t way, const Point& at, bool endsThere)
{
    for (const ReadRoad& road : roads)
    {
        if (road.way == way && (endsThere ? road.last : road.first) == at)
            return &road;
    }
    return nullptr;
}

// The lanes of the four tagged ways read back with the arrows of their tags, the rightmost lane first; no other way
// has lanes.
TEST_F(MonacoGuidanceLanesTest, TaggedLanesReadBackRightmostFirstWithTheirArrows)
{
    const LaneFacts& facts = Facts();
    EXPECT_EQ(facts.arrowsOfWay.size(), 4u);
    std::set<int64_t> waysRead;
    for (const ReadRoad& read : Roads())
    {
        if (!read.way)
            continue;
        const auto arrows = facts.arrowsOfWay.find(*read.way);
        // The ways with lane counts alone are left out.
        if (arrows == facts.arrowsOfWay.end())
        {
            EXPECT_EQ(read.lanes.GetLanesCount(), 0u) << "way " << *read.way;
            continue;
        }
        SCOPED_TRACE("way " + std::to_string(*read.way));
        waysRead.insert(*read.way);
        ASSERT_EQ(read.lanes.GetLanesCount(), arrows->second.size());
        for (uint32_t lane = 0; lane < read.lanes.GetLanesCount(); ++lane)
        {
            EXPECT_EQ(read.lanes.GetLane(lane).GetLaneDirectionCategory(), arrows->second[lane]);
            EXPECT_EQ(read.directions.GetDirection(lane), kAlong);
        }
    }
    EXPECT_EQ(waysRead.size(), facts.arrowsOfWay.size());
}

// At each tagged junction the lanes lead where their arrows point, and the signposts towards the roads that leave
// read the destinations tagged on them.
TEST_F(MonacoGuidanceLanesTest, AtTheTaggedJunctionsLanesLeadWhereTheirArrowsPointBesideTheirSigns)
{
    struct Turn
    {
        int64_t toWay;
        std::set<uint32_t> lanes;  // of the road before the junction, 1 the rightmost
    };
    struct Junction
    {
        const char* name;
        int64_t node;
        int64_t fromWay;
        std::vector<Turn> turns;
    };
    const Junction junctions[] = {
        {"the A8's exit 56", 24963769, 33292846, {{22977775, {1}}, {33292846, {2, 3}}}},
        {"the A8's exit 57", 24963776, 33292846, {{28292883, {1}}, {33292846, {2, 3}}}},
        {"the A8's exit 58", 247694690, 155081341, {{22978090, {1}}, {155081341, {2}}}},
        {"Avenue Princesse Alice", 21912099, 4097656, {{157719652, {1}}, {157719647, {2}}, {4229577, {2}}}},
        {"Rond-Point du Portier", 273245503, 182700002, {{25103757, {1}}, {353889276, {2}}}},
    };
    const LaneFacts& facts = Facts();
    const std::vector<ReadRoad> roads = Roads();
    for (const Junction& junction : junctions)
    {
        SCOPED_TRACE(junction.name);
        const Point at = facts.nodes.at(junction.node);
        const ReadRoad* from = RoadOf(roads, junction.fromWay, at, true);
        ASSERT_NE(from, nullptr);
        CLanesConectivity lanes = from->lanes;
        std::unique_ptr<Root::IEnumerator<MapReader::ISignPost::Ptr>> signs = MapBuilder::Take(from->road->GetSigns());
        std::vector<MapReader::ISignPost::Ptr> signposts;
        for (auto sign = signs ? signs->GetNext() : nullptr; sign; sign = signs->GetNext())
            signposts.push_back(sign);
        EXPECT_EQ(lanes.GetConectivityCount(), junction.turns.size());
        for (const Turn& turn : junction.turns)
        {
            SCOPED_TRACE("into way " + std::to_string(turn.toWay));
            const ReadRoad* to = RoadOf(roads, turn.toWay, at, false);
            ASSERT_NE(to, nullptr);
            std::set<uint32_t> led;
            for (uint32_t set = 0; set < lanes.GetConectivityCount(); ++set)
            {
                const CConectedArray& connection = lanes.GetConnectivity(set);
                if (connection.GetIdAt(0) != to->road->GetId())
                    continue;
                for (uint32_t pair = 0; pair < connection.GetCLanesCount(); ++pair)
                    led.insert(connection.GetFromRoadIndex(pair));
            }
            EXPECT_EQ(led, turn.lanes);

            const auto destinations = facts.destinationsOfWay.find(turn.toWay);
            if (destinations == facts.destinationsOfWay.end())
                continue;
            std::vector<std::string> places;
            for (const MapReader::ISignPost::Ptr& sign : signposts)
            {
                if (sign->GetToRoadIds() != std::vector<MapReader::CObjectId>{to->road->GetId()})
                    continue;
                for (const auto& line : sign->GetLanes())
                {
                    if (line->IsDestinationTowardsInfo() && line->GetElementType() == kPlaceNameLine)
                        places.push_back(line->GetName().GetBuffer() ? line->GetName().GetBuffer() : "");
                }
            }
            EXPECT_EQ(places, destinations->second);
        }
    }
}

// The lane pairs (from, to; 1 the rightmost) into each stretch that leaves a node, keyed by its way and side.
using Leads = std::map<std::pair<int64_t, bool>, std::set<std::pair<uint32_t, uint32_t>>>;

// The turn from the arriving segment into a leaving one, in degrees, left positive.
double TurnAt(const Point& before, const Point& at, const Point& after)
{
    const double scale = std::cos(at.second * 1e-5 * M_PI / 180);
    const double inX = (at.first - before.first) * scale;
    const double inY = at.second - before.second;
    const double outX = (after.first - at.first) * scale;
    const double outY = after.second - at.second;
    return std::atan2(inX * outY - inY * outX, inX * outX + inY * outY) * 180 / M_PI;
}

// Where the lanes of a way with arrows lead at its node, from its tags and nodes alone. Its through lanes go on
// along the way (or where it ends, into the straightest road if one goes within 20 degrees of straight on),
// keeping their numbers on the way's own next stretch, where a lane none goes on in begins beside the nearest; lanes
// with arrows to the right lead into every road that leaves to the right of the road ahead, and to the left likewise; a
// lane whose arrows point into no road here, or to the side the way itself bends to, goes on along the way in itself.
// Into another way the lanes line up on the right (on the left for a turn to the left) with that way's lanes, surplus
// lanes sharing the last.
Leads ExpectedLeads(const LaneFacts& facts, int64_t way, size_t node)
{
    constexpr uint32_t kThrough = 1 << 0;
    constexpr uint32_t kRightward = (1 << 1) | (1 << 2) | (1 << 3);
    constexpr uint32_t kLeftward = (1 << 5) | (1 << 6) | (1 << 7);
    const std::vector<Point>& points = facts.pointsOfWay.at(way);
    const std::vector<uint32_t>& arrows = facts.arrowsOfWay.at(way);
    const Point& at = points[node];
    struct Leaving
    {
        const Stretch* stretch;
        double turn;
    };
    std::vector<Leaving> leaving;
    for (const Stretch& stretch : facts.stretchesAt.at(at))
    {
        if (stretch.leaves && !(stretch.way == way && !stretch.afterNode))
            leaving.push_back({&stretch, TurnAt(points[node - 1], at, stretch.next)});
    }
    constexpr double kStraight = 20;
    const auto onTheWay =
        std::find_if(leaving.begin(), leaving.end(), [way](const Leaving& road) { return road.stretch->way == way; });
    auto through = onTheWay;
    if (through == leaving.end())
    {
        through =
            std::min_element(leaving.begin(), leaving.end(),
                             [](const Leaving& a, const Leaving& b) { return std::abs(a.turn) < std::abs(b.turn); });
        if (through != leaving.end() && std::abs(through->turn) > kStraight)
            through = leaving.end();
    }
    const double ahead = through != leaving.end() ? through->turn : 0;
    const auto pointsAlong = [&](const Leaving& road, uint32_t bits)
    {
        const double side = road.turn - ahead;
        return std::abs(road.turn) < 170 && ((side < 0 && (bits & kRightward)) || (side > 0 && (bits & kLeftward)));
    };
    Leads leads;
    std::map<const Stretch*, std::vector<uint32_t>> lanesInto;
    std::set<uint32_t> ledSomewhere;
    for (uint32_t lane = 1; lane <= arrows.size(); ++lane)
    {
        const uint32_t bits = arrows[lane - 1];
        for (const Leaving& road : leaving)
        {
            // Where the way itself bends by more than a straight road does, a lane whose arrows point that way
            // goes on along it.
            const bool bends = std::abs(road.turn) > kStraight &&
                               (((road.turn < 0) && (bits & kRightward)) || ((road.turn > 0) && (bits & kLeftward)));
            const bool leads = through != leaving.end() && &road == &*through
                                   ? (bits & kThrough) != 0 || (road.stretch->way == way && bends)
                                   : pointsAlong(road, bits);
            if (leads)
            {
                lanesInto[road.stretch].push_back(lane);
                ledSomewhere.insert(lane);
            }
        }
    }
    for (const Leaving& road : leaving)
    {
        std::set<std::pair<uint32_t, uint32_t>>& into = leads[{road.stretch->way, road.stretch->afterNode}];
        std::vector<uint32_t> from = lanesInto[road.stretch];
        if (road.stretch->way == way)
        {
            std::vector<uint32_t> goOn;
            for (uint32_t lane = 1; lane <= arrows.size(); ++lane)
            {
                if (!ledSomewhere.contains(lane) || std::count(from.begin(), from.end(), lane))
                    goOn.push_back(lane);
            }
            // A lane that none goes on in begins beside the nearest that does, the right one of two as near.
            for (uint32_t lane = 1; lane <= arrows.size() && !goOn.empty(); ++lane)
            {
                uint32_t nearest = goOn.front();
                for (const uint32_t on : goOn)
                {
                    if (std::abs(int(on) - int(lane)) < std::abs(int(nearest) - int(lane)))
                        nearest = on;
                }
                into.emplace(nearest, lane);
            }
        }
        else if (!from.empty())
        {
            const auto reached = facts.arrowsOfWay.find(road.stretch->way);
            const uint32_t count =
                reached != facts.arrowsOfWay.end() && road.stretch->afterNode ? reached->second.size() : 1;
            std::vector<uint32_t> to(count);
            std::iota(to.begin(), to.end(), 1u);
            if (road.turn - ahead > 0)
            {
                std::reverse(from.begin(), from.end());
                std::reverse(to.begin(), to.end());
            }
            for (size_t k = 0; k < std::max(from.size(), to.size()); ++k)
                into.emplace(from[std::min(k, from.size() - 1)], to[std::min(k, to.size() - 1)]);
        }
        if (into.empty())
            leads.erase({road.stretch->way, road.stretch->afterNode});
    }
    return leads;
}

// At every node where a way with arrows is driven into a junction, the built road's connection sets are the
// reference's: the same roads, and in each the same lanes into the same lanes. On the A8 past exit 56 the way's
// three lanes go on: its through lanes stay lanes 2 and 3, and the exit lane of exit 57 begins beside lane 2.
TEST_F(MonacoGuidanceLanesTest, AtEveryJunctionOfATaggedWayTheConnectionSetsAreTheReferences)
{
    const LaneFacts& facts = Facts();
    const std::vector<ReadRoad> roads = Roads();
    std::map<MapReader::CObjectId, const ReadRoad*> byId;
    for (const ReadRoad& road : roads)
        byId.emplace(road.road->GetId(), &road);
    size_t junctions = 0;
    std::set<std::pair<int64_t, size_t>> continuing;  // junctions where a tagged way goes on
    for (const auto& [way, points] : facts.pointsOfWay)
    {
        for (size_t node = 1; node < points.size(); ++node)
        {
            const auto stretches = facts.stretchesAt.find(points[node]);
            if (stretches == facts.stretchesAt.end() || stretches->second.size() < 3 ||
                facts.restrictedFrom.contains({way, points[node]}))
                continue;
            const Leads expected = ExpectedLeads(facts, way, node);
            if (expected.empty())
                continue;
            SCOPED_TRACE("way " + std::to_string(way) + " at node " + std::to_string(node));
            ++junctions;
            if (expected.contains({way, true}))
                continuing.emplace(way, node);
            const ReadRoad* from = RoadOf(roads, way, points[node], true);
            ASSERT_NE(from, nullptr);
            Leads built;
            CLanesConectivity lanes = from->lanes;
            for (uint32_t set = 0; set < lanes.GetConectivityCount(); ++set)
            {
                const CConectedArray& connection = lanes.GetConnectivity(set);
                const ReadRoad& to = *byId.at(connection.GetIdAt(0));
                ASSERT_TRUE(to.way);
                auto& pairs = built[{*to.way, to.first == points[node]}];
                for (uint32_t pair = 0; pair < connection.GetCLanesCount(); ++pair)
                    pairs.emplace(connection.GetFromRoadIndex(pair), connection.GetToRoadIndex(pair));
            }
            EXPECT_EQ(built, expected);
        }
    }
    EXPECT_GE(junctions, 5u) << "the four tagged junctions and exit 57";
    EXPECT_TRUE(continuing.contains({33292846, 16})) << "exit 56";
    EXPECT_TRUE(continuing.contains({33292846, 27})) << "exit 57";
    std::printf("%zu junctions of tagged ways, %zu where the way goes on\n", junctions, continuing.size());
}
}  // namespace LanesReference
