#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"

#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{
// "no via node", "only via way", ...
std::string KindOf(const MapBuilder::RawRestriction& restriction)
{
    const char* via = !restriction.viaWays.empty() ? "via way" : restriction.viaNodes.empty() ? "no via" : "via node";
    return std::string(restriction.only ? "only " : "no ") + via;
}

// Every turn restriction of the Monaco extract becomes prohibited manoeuvres of its network (the map's verification
// reads each back where the search asks for it), and its weight limits become truck restrictions.
TEST(MonacoRestrictionsTest, EveryRestrictionOfTheExtractBecomesRoadSequencesAndItsWeightLimitsAreRead)
{
    MapBuilder::Extract extract = MapBuilder::ReadExtract(MorvaTest::OsmExtractPath());
    std::map<std::string, int> inExtract;
    std::map<int64_t, std::string> kindOf;
    for (const MapBuilder::RawRestriction& restriction : extract.restrictions)
    {
        ++inExtract[KindOf(restriction)];
        kindOf[restriction.id] = KindOf(restriction);
    }
    const MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
    std::map<std::string, int> built;
    std::map<size_t, int> sequencesByLength;
    size_t barriers = 0;
    for (const MapBuilder::Restriction& restriction : network.restrictions)
    {
        if (!kindOf.contains(restriction.relation))
        {
            ++barriers;
            continue;
        }
        ++built[kindOf.at(restriction.relation)];
        for (const auto& sequence : restriction.sequences)
            ++sequencesByLength[sequence.size()];
    }
    int weightLimits = 0;
    for (const MapBuilder::Road& road : network.roads)
        weightLimits += road.attributes.maxWeight != 0 ? 1 : 0;
    // The extract has no restriction over a via way: the grid maps' test covers those.
    EXPECT_EQ(inExtract, (std::map<std::string, int>{{"no via node", 4}, {"only via node", 23}}));
    EXPECT_EQ(built, inExtract);
    // An "only" restriction prohibits each other way out of its junction.
    EXPECT_EQ(sequencesByLength, (std::map<size_t, int>{{2, 56}}));
    // The barriers that stop cars, each the bans of its junction.
    EXPECT_EQ(barriers, extract.carBarriers.size());
    EXPECT_EQ(weightLimits, 14);
    EXPECT_EQ(extract.skipped.restrictions, 0u);
    for (const auto& [tag, count] : extract.skipped.tags)
        EXPECT_FALSE(tag.starts_with("restriction") || tag.starts_with("maxweight")) << tag << " " << count;
}
}  // namespace
