#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"

#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Support/CarSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using RouteCompute::FundamentalCostTypeFactory;

Routing::CRouteComputeSettings SettingsWithToEndFactor(uint8_t roadClass, float factor)
{
    Routing::CRouteComputeSettings settings(RoutingTest::CarSettings());
    settings.m_arrToEndFactor.at(roadClass) = factor;
    return settings;
}

TEST(FundamentalCostTypesTest, FastestAndEconomicCountHours)
{
    const auto settings = SettingsWithToEndFactor(2, 0.5f);
    for (const auto type : {FundamentalCostTypeFactory::Fastest, FundamentalCostTypeFactory::Economic})
    {
        const auto cost = FundamentalCostTypeFactory::CreateFundamentalType(type);
        EXPECT_DOUBLE_EQ(cost->GetCostValueOfRoad(50, 1000.0), 0.02);
        EXPECT_DOUBLE_EQ(cost->GetCostValueOfRoad(0, 1000.0), 1000.0) << "a speed of 0 counts as 1 m/h";
        EXPECT_DOUBLE_EQ(cost->GetCostOfInMetresPenalty(2000, 95000), 2000.0 / 95000);
        EXPECT_DOUBLE_EQ(cost->GetCostOfToEndDistance(settings, false, 2, 95000, 9500.0), 0.2);
        EXPECT_DOUBLE_EQ(cost->GetCostOfToEndDistance(settings, true, 2, 95000, 9500.0), 0.1) << "ramp: no factor";
        EXPECT_DOUBLE_EQ(cost->GetCostOfToEndDistance(settings, true, 7, 95000, 9500.0), 0.1);
        EXPECT_THROW(cost->GetCostOfToEndDistance(settings, false, 6, 95000, 1.0), std::out_of_range);
    }
}

TEST(FundamentalCostTypesTest, ShortestCountsMetres)
{
    const auto settings = SettingsWithToEndFactor(3, 0.75f);
    const auto cost = FundamentalCostTypeFactory::CreateFundamentalType(FundamentalCostTypeFactory::Shortest);
    EXPECT_DOUBLE_EQ(cost->GetCostValueOfRoad(50, 120.0), 120.0);
    EXPECT_DOUBLE_EQ(cost->GetCostOfInMetresPenalty(2000, 95000), 2000.0);
    EXPECT_DOUBLE_EQ(cost->GetCostOfToEndDistance(settings, true, 3, 95000, 1000.0), 750.0) << "ramp ignored";
    EXPECT_THROW(cost->GetCostOfToEndDistance(settings, true, 6, 95000, 1.0), std::out_of_range);
}

TEST(FundamentalCostTypesTest, UnknownTypeIsFastest)
{
    const auto cost =
        FundamentalCostTypeFactory::CreateFundamentalType(static_cast<FundamentalCostTypeFactory::FundamentalCostTypes>(9));
    EXPECT_DOUBLE_EQ(cost->GetCostValueOfRoad(50, 1000.0), 0.02);
}

TEST(FundamentalCostTypesTest, AComputeTypeCountsInItsOwnUnit)
{
    const struct
    {
        Routing::ERouteComputeType type;
        double costOfAKilometreAt50;  // hours, or metres for the shortest type
    } cases[] = {
        {Routing::Shortest, 1000.0},
        {Routing::Fastest, 0.02},
        {Routing::Economic, 0.02},
        {Routing::ERouteComputeType(0), 0.02},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        EXPECT_DOUBLE_EQ(FundamentalCostTypeFactory::CreateForComputeType(c.type)->GetCostValueOfRoad(50, 1000.0),
                         c.costOfAKilometreAt50);
    }
}
}  // namespace
