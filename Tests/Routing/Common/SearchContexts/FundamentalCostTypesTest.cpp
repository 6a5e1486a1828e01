/*
 * Checks the cost objects built by the factory: a time cost counts hours, a distance cost counts
 * metres. Both price a stretch of road, a penalty and the remaining way. The tests pick an object
 * by the factory's own type or by the routing compute type, and the number returned shows its
 * unit.
 */
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <gtest/gtest.h>

namespace
{
using RouteCompute::FundamentalCostTypeFactory;

TEST(FundamentalCostTypesTest, FastestAndEconomicCountHours)
{
    for (const auto type : {FundamentalCostTypeFactory::Fastest, FundamentalCostTypeFactory::Economic})
    {
        const auto cost = FundamentalCostTypeFactory::CreateFundamentalType(type);
        // 1000 m at 50 km/h is 1000 / 50000 = 0.02 h; the penalty below takes its speed in m/h, so
        // it needs no factor of 1000.
        EXPECT_DOUBLE_EQ(cost->GetCostValueOfRoad(50, 1000.0), 0.02);
        EXPECT_DOUBLE_EQ(cost->GetCostValueOfRoad(0, 1000.0), 1000.0) << "a speed of 0 counts as 1 m/h";
        EXPECT_DOUBLE_EQ(cost->GetCostOfInMetresPenalty(2000, 95000), 2000.0 / 95000);
        // The rest of the way at the top speed level, 131 km/h, on a motorway: no drive costs less.
        EXPECT_DOUBLE_EQ(cost->GetCostOfToEndDistance(13100.0), 0.098);
    }
}

TEST(FundamentalCostTypesTest, ShortestCountsMetres)
{
    const auto cost = FundamentalCostTypeFactory::CreateFundamentalType(FundamentalCostTypeFactory::Shortest);
    EXPECT_DOUBLE_EQ(cost->GetCostValueOfRoad(50, 120.0), 120.0);
    EXPECT_DOUBLE_EQ(cost->GetCostOfInMetresPenalty(2000, 95000), 2000.0);
    EXPECT_DOUBLE_EQ(cost->GetCostOfToEndDistance(1000.0), 980.0) << "a motorway's metre";
}

TEST(FundamentalCostTypesTest, UnknownTypeIsFastest)
{
    const auto cost =
        FundamentalCostTypeFactory::CreateFundamentalType(static_cast<FundamentalCostTypeFactory::FundamentalCostTypes>(9));
    EXPECT_DOUBLE_EQ(cost->GetCostValueOfRoad(50, 1000.0), 0.02);
}

TEST(FundamentalCostTypesTest, AComputeTypeCountsInItsOwnUnit)
{
    // A value of 0 must fall back to hours. Fastest and Economic give the same number here, so
    // these cases only tell hours from metres.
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
