/*
 * Checks the static conversions of RouteManagerImp from engine numbers to public codes, and the
 * answers given by route objects that have no engine object behind them.
 */
#include "Core/Routing/Manager/Internal/RouteManagerImp.h"
#include "Core/Routing/RouteImpl.h"

#include <gtest/gtest.h>

namespace
{
using Morva::Router::ERecomputeType;
using Morva::Router::ERouteManagerError;
using Morva::Router::RouteManagerImp;
using Result = Routing::CComputeStatus::EResult;

TEST(RouteManagerCodesTest, EngineResultsBecomePublicCodes)
{
    // From 0 down to -23 the public code is one minus the engine's result, so -8 gives 9. The
    // result -99 stands apart with 25, and numbers outside these, positive ones included, give 0.
    const std::pair<int, int> cases[] = {{0, 1},   {-1, 2},  {-2, 3},   {-8, 9},  {-12, 13}, {-14, 15}, {-17, 18},
                                         {-20, 21}, {-23, 24}, {-99, 25}, {-24, 0}, {-98, 0},  {-100, 0}, {1, 0},
                                         {7, 0}};
    for (const auto& [engine, code] : cases)
        EXPECT_EQ(static_cast<int>(RouteManagerImp::ConvertError(Result(engine))), code) << engine;
}

TEST(RouteManagerCodesTest, RecomputeKindsAreTheEnginesNumbers)
{
    using Kind = Routing::CComputeStatus::ERecomputeType;
    EXPECT_EQ(RouteManagerImp::ConvertRecomputeType(Kind(1)), ERecomputeType::Partial);
    EXPECT_EQ(RouteManagerImp::ConvertRecomputeType(Kind(2)), ERecomputeType::Full);
    // A number without a public counterpart counts as no recompute.
    EXPECT_EQ(RouteManagerImp::ConvertRecomputeType(Kind(5)), ERecomputeType::None);
}

TEST(RouteManagerCodesTest, NoEngineRouteOrJobGivesEmptyAnswers)
{
    EXPECT_FALSE(RouteManagerImp::MakeRoute(nullptr));
    const Morva::Router::RouteIDImpl none(nullptr);
    // The session id is unsigned, so its missing value is all bits set where the other two ids use
    // -1.
    EXPECT_EQ(none.GetRouteSessionUniqueID(), 0xFFFFFFFFu);
    EXPECT_EQ(none.GetRouteID(), -1);
    EXPECT_EQ(none.GetRouteProcessID(), -1);
    const Morva::Router::RouteImpl empty(nullptr);
    EXPECT_TRUE(empty.GetTransitCountriesIsoCodes().empty());
    EXPECT_TRUE(empty.GetAvailableCountryRoutingOptions("at").empty());
    EXPECT_FALSE(empty.HasExtendedRouteInfo());
}
}  // namespace
