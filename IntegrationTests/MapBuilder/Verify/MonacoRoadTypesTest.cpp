// The road types of the built Monaco's level-0 roads, read back through the engine as the roads layer reads them,
// against the highway tags of the extract scanned apart with libosmium.
#include "MapBuilder/Verify/Verification.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapBuilder/Verify/LoadedMap.h"
#include "MonacoExtract.h"

#include "Support/OsmExtract/ReadOsmExtract.h"
#include "Support/Samples/OsmBlobs.h"
#include "Support/Warnings/OsmTags.h"

#include <osmium/osm/way.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace RoadTypesReference
{
using Point = MorvaTest::Warnings::OsmPoint;
using MorvaTest::Warnings::PointOf;

// The road type each highway value is drawn as at level 0.
const std::map<std::string, MapReader::ERoadType> kTypeOfHighway = {
    {"motorway", MapReader::Motorway},
    {"motorway_link", MapReader::Motorway},
    {"trunk", MapReader::Motorway},
    {"trunk_link", MapReader::Motorway},
    {"primary", MapReader::MainRoad},
    {"primary_link", MapReader::MainRoad},
    {"secondary", MapReader::MajorRoad},
    {"secondary_link", MapReader::MajorRoad},
    {"tertiary", MapReader::LocalConnectingRoad},
    {"tertiary_link", MapReader::LocalConnectingRoad},
    {"unclassified", MapReader::LocalRoadHighImportance},
    {"residential", MapReader::LocalRoad},
    {"road", MapReader::LocalRoad},
    {"living_street", MapReader::LocalRoad},
    {"service", MapReader::LocalRoadMinorImportance},
    {"track", MapReader::LocalRoadMinorImportance},
    {"pedestrian", MapReader::OtherRoad},
    {"footway", MapReader::OtherRoad},
    {"path", MapReader::OtherRoad},
    {"steps", MapReader::OtherRoad},
    {"cycleway", MapReader::OtherRoad},
};

// Each segment of a highway way, either way round, with its highway value; none where two ways of different
// values share it.
class HighwayScan : public MorvaTest::OsmExtractHandler
{
public:
    // Files each segment under its two end points, so that a road of the map can later be matched
    // by geometry alone, without any id.
    void way(const osmium::Way& way) override
    {
        const char* highway = way.tags().get_value_by_key("highway");
        if (!highway)
            return;
        // Written as i + 1 < size so that a way with no nodes runs no pass; size - 1 would wrap
        // round to a huge unsigned number.
        for (size_t i = 0; i + 1 < way.nodes().size(); ++i)
        {
            // A node without a known place costs only the segments it touches; the rest of the way
            // is still filed.
            if (!way.nodes()[i].location().valid() || !way.nodes()[i + 1].location().valid())
                continue;
            const Point from = PointOf(way.nodes()[i].location());
            const Point to = PointOf(way.nodes()[i + 1].location());
            // minmax puts the smaller point first, so A to B and B to A share one key.
            const auto [segment, added] = highwayOfSegment.emplace(std::minmax(from, to), highway);
            // An empty optional also differs from any value, so a disputed segment stays empty:
            // footway then service empties it, and a third way finds the key taken and cannot fill
            // it again.
            if (!added && segment->second != highway)
                segment->second.reset();
        }
    }

    // An empty value means that ways disagree, a missing key that no highway way has the segment.
    std::map<std::pair<Point, Point>, std::optional<std::string>> highwayOfSegment;
};

// Finds each road's highway value through its segments and compares the type the engine reads with
// kTypeOfHighway. Mismatches are gathered and compared once at the end, so one run names all wrong
// pairs with their counts.
TEST(MonacoRoadTypesTest, EveryLevel0RoadReadsAsTheRoadTypeOfItsHighwayTag)
{
    HighwayScan scan;
    // Nodes are read too, because ways refer to them by id and the segments need their places.
    MorvaTest::ReadOsmExtract(MorvaTest::OsmExtractPath(), osmium::osm_entity_bits::node | osmium::osm_entity_bits::way,
                              scan);

    const MapBuilder::MapBuild built = MorvaTest::ReadMonacoExtract().Build();
    const MorvaTest::LoadedMap map(built);
    ASSERT_TRUE(map.loaded);

    size_t roads = 0;
    size_t checked = 0;
    std::map<std::string, size_t> wrong;  // "highway: type read"
    std::set<std::string> highways;
    auto tiles = MapBuilder::Take(map.Reader().GetRoads(map.box, MapReader::Lod(0), MapReader::TElementType::Ferry));
    for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        if (tile->GetIso() != map.iso)
            continue;
        MapReader::RoadEnumerator read = MapBuilder::Take(tile->GetData(static_cast<MapReader::ERoadType>(0x3FF)));
        for (auto road = read ? read->GetNext() : nullptr; road; road = read->GetNext())
        {
            // Ferries are dropped before the count, so they do not weigh on the share of checked
            // roads.
            if (road->GetElementType() == MapReader::TElementType::Ferry)
                continue;
            ++roads;
            const std::vector<Library::LONGPOSITION>& points = *road->GetGeometry();
            std::optional<std::string> highway;
            // The first segment with an undisputed value decides. Four points give three segments;
            // if the first one's entry is empty, the second is tried.
            for (size_t i = 0; i + 1 < points.size() && !highway; ++i)
            {
                // minmax returns references to the two temporary points, which live only until the
                // end of this statement; the pair must not be kept in an auto variable.
                const auto segment = scan.highwayOfSegment.find(
                    std::minmax(Point{points[i].lX, points[i].lY}, Point{points[i + 1].lX, points[i + 1].lY}));
                if (segment != scan.highwayOfSegment.end())
                    highway = segment->second;
            }
            // A road without a match has already been counted in roads, so too many of them fail
            // the nine tenths check below.
            if (!highway || !kTypeOfHighway.contains(*highway))
                continue;
            ++checked;
            highways.insert(*highway);
            if (road->GetRoadType() != kTypeOfHighway.at(*highway))
                ++wrong[*highway + ": " + std::to_string(road->GetRoadType())];
        }
    }
    std::printf("%zu of %zu level-0 roads checked against their highway tag, %zu highway values\n", checked, roads,
                highways.size());
    // This also holds when no road was read at all; the next check then fails, as 0 is not greater
    // than 0.
    EXPECT_EQ(wrong, (std::map<std::string, size_t>{}));
    // Roads whose segments all lie on ways of other values, or were cut into shorter steps, go unchecked.
    EXPECT_GT(checked, roads * 9 / 10);
    for (const char* highway : {"motorway", "primary", "secondary", "tertiary", "unclassified", "residential", "service", "footway"})
        EXPECT_TRUE(highways.contains(highway)) << highway;
}
}  // namespace RoadTypesReference
