#include "MapBuilder/Verify/LoadedMap.h"
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Verify/Verification.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/Logistic/LogisticInfo.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MonacoExtract.h"
#include "PAL/System/CLowTime.h"
#include "PAL/System/CVirtualClock.h"
#include "PAL/System/ClockSource.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/ScopedTimeZone.h"
#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// The guidance extract's Avenue Princesse Alice carries a 7.5 t limit from 08:00 to 10:00 ("maxweight:conditional"),
// on a map in UTC: read by the road's id and by its graph elements (neither knows the road's zone), it binds trucks
// at that time on the road whatever the host's zone.
TEST(MonacoRestrictionsTest, TimedWeightLimitsHoldInTheRoadsZoneWhateverTheHosts)
{
    const MorvaTest::MonacoExtract monaco = MorvaTest::ReadMonacoExtract(MorvaTest::GuidanceExtract().string());
    const MapBuilder::MapBuild build = monaco.Build();
    const MorvaTest::LoadedMap map(build);
    ASSERT_TRUE(map.loaded);
    using Read = std::function<Library::CFuture<std::shared_ptr<MapReader::ILogisticInfo>>()>;
    std::vector<Read> reads;
    size_t elements = 0;
    for (size_t road = 0; road < monaco.network.roads.size(); ++road)
    {
        const MapBuilder::Road& built = monaco.network.roads[road];
        if (built.attributes.timedMaxWeight.kilograms == 0)
            continue;
        EXPECT_EQ(built.way, 4097656);
        const MapReader::CObjectId id =
            MapReader::CRoadIdImpl::Create(map.iso, build.roadOffsets[road], MapReader::Lod(0));
        const MapReader::IRoadExtended::Ptr read = MapBuilder::Take(map.Reader().GetExtendedRoad(id));
        ASSERT_TRUE(read);
        reads.push_back([read] { return read->GetLogisticInfo(); });
        for (const uint32_t junction : {built.from, built.to})
        {
            MapReader::CAdjacentBufferStart start;
            start.m_iso = map.iso;
            start.m_nOffset = static_cast<int32_t>(build.junctionOffsets[0][junction]);
            start.m_nDirectionFilter = 0;
            for (const MapReader::IGraphElement::Ptr& element :
                 MapBuilder::Take(map.Reader().GetAdjacentElements(start)))
            {
                if (element->GetGraphElement().GetRoadId() != id)
                    continue;
                ++elements;
                reads.push_back([element] { return element->GetLogisticInfo(); });
            }
        }
    }
    EXPECT_GT(elements, 0u);
    constexpr uint16_t kTruck = 0x400;
    // Monday 6 January 2025, UTC.
    const auto limitAt = [&](const Read& read, int hour, int minute)
    {
        PAL::CVirtualClock clock(std::chrono::sys_days{std::chrono::year{2025} / 1 / 6} + std::chrono::hours(hour) +
                                 std::chrono::minutes(minute));
        const PAL::CInstalledClock installed(clock);
        const std::shared_ptr<MapReader::ILogisticInfo> logistics = MapBuilder::Take(read());
        return logistics->GetDimensionalRestrictionAtTime(MapReader::LogisticAttribute::TotalWeight, kTruck, false,
                                                          static_cast<int32_t>(CLowTime::TimeGetCurrentTime()));
    };
    for (const char* host : {"UTC", "Asia/Tokyo", "America/Bogota", "Europe/Paris"})
    {
        const MorvaTest::ScopedTimeZone hostZone(host);
        SCOPED_TRACE(host);
        for (const Read& read : reads)
        {
            EXPECT_EQ(limitAt(read, 8, 0), std::make_pair(true, 7500u));
            EXPECT_EQ(limitAt(read, 9, 59), std::make_pair(true, 7500u));
            EXPECT_FALSE(limitAt(read, 7, 59).first);
            EXPECT_FALSE(limitAt(read, 10, 1).first);
        }
    }
}
}  // namespace
