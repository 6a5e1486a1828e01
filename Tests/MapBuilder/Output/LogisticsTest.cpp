#include "MapBuilder/Output/Logistics.h"

#include "MapReader/Source/MapReader/MMFMapTimes.h"
#include "Root/Source/String/CString.h"

#include "Support/Environment/EngineTime.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Each timed limit's domain, read by the engine's time domains, holds from its first minute to its last (a domain
// takes in its end), over midnight too; roads of the same limits share a record, and one domain serves every record
// that has it.
TEST(LogisticsTest, TimedLimitsHoldInTheirDomainOnlyAndShareRecordsAndTexts)
{
    const MapBuilder::TimedWeight limits[] = {
        {7500, 8 * 60, 10 * 60}, {3500, 22 * 60 + 30, 6 * 60}, {12000, 0, 24 * 60}};
    MapBuilder::RoadNetwork network;
    for (const MapBuilder::TimedWeight& timed : limits)
    {
        for (const uint32_t always : {0u, 40000u})
        {
            MapBuilder::Road road;
            road.attributes.timedMaxWeight = timed;
            road.attributes.maxWeight = always;
            network.roads.push_back(road);
        }
    }
    network.roads.push_back(network.roads[0]);
    network.roads.emplace_back();
    const MapBuilder::LogisticsFile file = MapBuilder::EncodeLogistics(network);
    EXPECT_EQ(file.recordOffsets[6], file.recordOffsets[0]);
    EXPECT_NE(file.recordOffsets[1], file.recordOffsets[0]);
    EXPECT_EQ(file.recordOffsets[7], MapBuilder::kNoLogistics);
    ASSERT_EQ(file.timeDomains.size(), std::size(limits));
    for (size_t i = 0; i < std::size(limits); ++i)
    {
        SCOPED_TRACE(file.timeDomains[i]);
        for (int minute = 0; minute < 24 * 60; minute += 15)
        {
            const bool within = limits[i].toMinute > limits[i].fromMinute
                                    ? minute >= limits[i].fromMinute && minute <= limits[i].toMinute
                                    : minute >= limits[i].fromMinute || minute <= limits[i].toMinute;
            EXPECT_EQ(MapReader::CMMFMapTimes::IsInTimeIntervalAtLocalTime(
                          Root::CString(file.timeDomains[i].c_str()),
                          MorvaTest::UtcEngineTime(2025, 1, 6, minute / 60, minute % 60)),
                      within)
                << minute;
        }
    }
}
}  // namespace
