// The street names and shields of the built Monaco, extracted as the roads layer extracts them, against the "name"
// and "ref" tags of the extract's ways read apart with libosmium.
#include "Map/Source/Map/Groups/World/Roads/Labels/RoadNamesSplitting.h"

#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/MapView/MonacoRoadNames.h"
#include "Support/OsmExtract/ReadOsmExtract.h"
#include "Support/Samples/OsmBlobs.h"
#include "Support/Warnings/OsmTags.h"

#include <osmium/osm/way.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MonacoRoadNames
{
using Point = MorvaTest::Warnings::OsmPoint;
using MorvaTest::Warnings::PointOf;

// The highway values the map holds as roads, ferries aside.
const std::set<std::string> kRoadHighways = {
    "motorway",     "motorway_link", "trunk",       "trunk_link",    "primary",       "primary_link",
    "secondary",    "secondary_link", "tertiary",   "tertiary_link", "unclassified",  "residential",
    "road",         "living_street", "service",     "track",         "pedestrian",    "footway",
    "path",         "steps",         "cycleway"};

// Cuts the tag at each semicolon, strips the spaces around every piece and keeps the order: "D 1;
// D 2" gives "D 1" and "D 2". An empty tag, or one of only spaces and semicolons, gives an empty
// list. Duplicates stay in the list; the callers put it into sets.
std::vector<std::string> RefNumbers(const std::string& ref)
{
    std::vector<std::string> numbers;
    size_t start = 0;
    while (start <= ref.size())
    {
        // Without a further semicolon find returns npos, which std::min brings down to the end of
        // the string, so the last piece needs no case of its own.
        const size_t end = std::min(ref.find(';', start), ref.size());
        std::string number = ref.substr(start, end - start);
        number.erase(0, number.find_first_not_of(' '));
        // For a piece of nothing but spaces the line above erases everything; here npos + 1 wraps
        // round to 0, and erasing from 0 of an empty string is valid.
        number.erase(number.find_last_not_of(' ') + 1);
        // A shield holds 20 code points; a longer "ref" is a name in the wrong tag, no road number.
        const auto codePoints = std::count_if(number.begin(), number.end(), [](char c)
                                              { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        // The count skips UTF-8 continuation bytes (10xxxxxx), so an accented letter stored in two
        // bytes counts once.
        if (!number.empty() && codePoints <= 20)
            numbers.push_back(number);
        // After the last piece start becomes size + 1, which ends the loop; a tag that ends in a
        // semicolon gets one more round with an empty piece, which is dropped.
        start = end + 1;
    }
    return numbers;
}

// The names and road numbers of the extract's road ways: by segment (either way round, none where two ways of
// different names share it), and the numbers of the ways through each node.
class WayScan : public MorvaTest::OsmExtractHandler
{
public:
    // Nothing is recorded until the way has passed the highway filter and shown two located nodes,
    // so a rejected way leaves no name or number that the tests would then look for on the map.
    void way(const osmium::Way& way) override
    {
        const char* highway = way.tags().get_value_by_key("highway");
        if (!highway || !kRoadHighways.contains(highway))
            return;
        // A way without a plain name is named by its names in other languages.
        std::set<std::string> named;
        if (const char* plain = way.tags().get_value_by_key("name"); plain && *plain)
            named.insert(plain);
        if (named.empty())
        {
            for (const osmium::Tag& tag : way.tags())
            {
                // Empty values are skipped, and the set folds a name that several languages share
                // into one entry.
                if (std::string_view(tag.key()).starts_with("name:") && *tag.value())
                    named.insert(tag.value());
            }
        }
        const char* ref = way.tags().get_value_by_key("ref");
        const std::vector<std::string> numbers = RefNumbers(ref ? ref : "");
        std::vector<Point> points;
        for (const osmium::NodeRef& node : way.nodes())
        {
            if (node.location().valid())
                points.push_back(PointOf(node.location()));
        }
        // A way of one node is no road.
        if (points.size() < 2)
            return;
        // The two sets are held to different rules: each of plainNames has to turn up on the built
        // map, while otherNames are merely accepted there.
        if (way.tags().has_key("name"))
            plainNames.insert(named.begin(), named.end());
        else
            otherNames.insert(named.begin(), named.end());
        numbersOfExtract.insert(numbers.begin(), numbers.end());
        for (size_t i = 0; i < points.size(); ++i)
        {
            // The last node has numbers but starts no segment, hence the break after this line and
            // not a shorter loop. A way without numbers still leaves an entry, with an empty set,
            // at its nodes.
            numbersAt[points[i]].insert(numbers.begin(), numbers.end());
            if (i + 1 == points.size())
                break;
            // minmax orders the two ends, so both directions of travel give the same key. emplace
            // keeps the first way's names; a later way with other names, or with none, empties the
            // optional, and it stays empty: after "A" and then "B", another "A" does not bring it
            // back.
            const auto [segment, added] = namesOfSegment.emplace(std::minmax(points[i], points[i + 1]), named);
            if (!added && segment->second != named)
                segment->second.reset();
        }
    }

    std::set<std::string> plainNames;
    std::set<std::string> otherNames;  // of the ways without a plain name
    std::set<std::string> numbersOfExtract;
    // The names a road of the segment may carry: none for an unnamed way.
    std::map<std::pair<Point, Point>, std::optional<std::set<std::string>>> namesOfSegment;
    // Looked up by exact coordinates, with no tolerance.
    std::map<Point, std::set<std::string>> numbersAt;
};

class MonacoRoadNamesTest : public MorvaTest::MonacoEngineFixture
{
protected:
    static void SetUpTestSuite()
    {
        s_scan = new WayScan;
        // Nodes are read along with the ways because a way refers to its nodes by id, and the
        // coordinates come from the nodes.
        MorvaTest::ReadOsmExtract(MorvaTest::OsmExtractPath(),
                                  osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, *s_scan);
    }
    static void TearDownTestSuite()
    {
        delete s_scan;
        s_scan = nullptr;
    }

    std::vector<Map::RoadNamesTile> Split(int level) const { return MorvaTest::SplitMonacoRoadNames(Facade(), level); }

    // Filled once for the whole suite and shared by its tests, which only read it.
    inline static WayScan* s_scan = nullptr;
};

// The number of a shield: its key without the country code.
std::string NumberOf(const Map::CRoadSignData& sign)
{
    const std::string key = sign.GetKey().GetText().GetBuffer();
    // Cuts three characters without looking at them; the shield test adds "mco" again and compares
    // with the whole key, so a key with another ending fails there.
    return key.substr(0, key.size() - 3);
}

// Checks both directions: names on the map against the ways under them, then the extract's plain
// names against those found on the map.
TEST_F(MonacoRoadNamesTest, EveryStreetNameIsTheNameOfTheWaysItsRoadsLieOn)
{
    const std::vector<Map::RoadNamesTile> split = Split(0);
    std::set<std::string> found;
    size_t geometries = 0;
    size_t checked = 0;
    std::set<std::string> wrong;
    for (const Map::RoadNamesTile& tile : split)
    {
        for (const Map::CStreetNameData& street : tile.streetNames)
        {
            const std::string name = street.GetName()->GetText().GetBuffer();
            found.insert(name);
            for (const Map::CStreetNameData::Geometry& geometry : street.GetGeometries())
            {
                ++geometries;
                ASSERT_GE(geometry.size(), 2u);
                for (size_t i = 0; i + 1 < geometry.size(); ++i)
                {
                    // The points given to minmax are temporaries that live until the end of this
                    // statement; find turns the pair of references into a key of its own in time,
                    // but the pair must not be stored in a variable.
                    const auto segment = s_scan->namesOfSegment.find(std::minmax(
                        Point{geometry[i].lX, geometry[i].lY}, Point{geometry[i + 1].lX, geometry[i + 1].lY}));
                    if (segment == s_scan->namesOfSegment.end() || !segment->second)
                        continue;
                    ++checked;
                    if (!segment->second->contains(name))
                        wrong.insert(name + " on a way named otherwise");
                    // One comparable segment settles a geometry; those unknown to the extract or
                    // with disputed names are passed over. A geometry without any comparable one
                    // counts in geometries but not in checked.
                    break;
                }
            }
        }
    }
    std::printf("%zu street names, %zu of %zu geometries checked against their ways\n", found.size(), checked,
                geometries);
    EXPECT_EQ(wrong, std::set<std::string>{});
    // Keeps the test from passing because hardly anything could be compared. With 105 geometries
    // the bound is 94, so 95 must be checked; with none at all 0 > 0 fails.
    EXPECT_GT(checked, geometries * 9 / 10);
    std::set<std::string> unnamed;
    // set_difference needs both ranges sorted, which std::set provides.
    std::set_difference(s_scan->plainNames.begin(), s_scan->plainNames.end(), found.begin(), found.end(),
                        std::inserter(unnamed, unnamed.end()));
    EXPECT_EQ(unnamed, std::set<std::string>{});
    for (const std::string& name : found)
        EXPECT_TRUE(s_scan->plainNames.contains(name) || s_scan->otherNames.contains(name)) << name;
}

TEST_F(MonacoRoadNamesTest, EveryShieldIsARoadNumberOfTheWaysThroughItsPositions)
{
    for (const int level : {0, 1})
    {
        SCOPED_TRACE(level);
        const std::vector<Map::RoadNamesTile> split = Split(level);
        std::set<std::string> found;
        for (const Map::RoadNamesTile& tile : split)
        {
            if (level != 0)
                EXPECT_TRUE(tile.streetNames.empty());
            for (const Map::CRoadSignData& sign : tile.roadSigns)
            {
                const std::string number = NumberOf(sign);
                found.insert(number);
                EXPECT_EQ(sign.GetKey().GetText(), Root::CString((number + "mco").c_str()));
                ASSERT_FALSE(sign.GetPositions().empty()) << number;
                // One position on a node of a way with this number is enough, whereas the loop
                // below wants every position inside the sign's area.
                const bool onItsRoad = std::any_of(
                    sign.GetPositions().begin(), sign.GetPositions().end(),
                    [&](const CSurfacePosition& position)
                    {
                        const auto numbers =
                            s_scan->numbersAt.find({position.GetPosition().lX, position.GetPosition().lY});
                        return numbers != s_scan->numbersAt.end() && numbers->second.contains(number);
                    });
                EXPECT_TRUE(onItsRoad) << number;
                for (const CSurfacePosition& position : sign.GetPositions())
                    EXPECT_TRUE(sign.GetArea().IsPointInside(position.GetPosition().lX, position.GetPosition().lY));
            }
        }
        std::printf("level %d: %zu road numbers\n", level, found.size());
        // Level 0 must show exactly the extract's numbers; level 1 may leave some out but add
        // none.
        if (level == 0)
            EXPECT_EQ(found, s_scan->numbersOfExtract);
        else
            EXPECT_TRUE(std::includes(s_scan->numbersOfExtract.begin(), s_scan->numbersOfExtract.end(),
                                      found.begin(), found.end()));
    }
}
}  // namespace MonacoRoadNames
