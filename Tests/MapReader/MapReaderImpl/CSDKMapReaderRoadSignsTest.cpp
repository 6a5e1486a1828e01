#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignSettings.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace
{
using RoadSignsTest = MorvaTest::MapManagerFixture;

// Callers on several threads at once share one object, until the map manager stops.
TEST_F(RoadSignsTest, FacadeLoadsTheRulesOnce)
{
    std::vector<std::shared_ptr<const CRoadSignSettings>> taken(4);
    std::vector<std::thread> callers;
    for (auto& settings : taken)
        callers.emplace_back([this, &settings] { settings = m_manager->Facade().GetRoadSignSettings(); });
    for (std::thread& caller : callers)
        caller.join();
    ASSERT_TRUE(taken[0]);
    for (const auto& settings : taken)
        EXPECT_EQ(settings, taken[0]);
}

// No country has a record: the engine ships no table of legal limits.
TEST_F(RoadSignsTest, SpeedLimitTableIsOneEmptyTable)
{
    const MapReader::SpeedLimitTable& table = m_manager->Facade().GetSpeedLimitInfo();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(&m_manager->Facade().GetSpeedLimitInfo(), &table);
}
}  // namespace
