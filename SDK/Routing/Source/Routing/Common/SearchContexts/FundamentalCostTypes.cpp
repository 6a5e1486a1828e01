/*
 * Turns metres into the cost unit of a search. The factory maps a compute type to its own
 * enumeration and returns a fresh cost function, falling back to the fastest. The search then asks
 * that one object for road costs, penalties and the estimate to the target, so the three stay
 * comparable: hours for the fastest and economic types, metres for the shortest.
 */
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>

namespace RouteCompute
{
std::shared_ptr<IFundamentalTypeBase> FundamentalCostTypeFactory::CreateFundamentalType(FundamentalCostTypes type)
{
    switch (type)
    {
    case Shortest:
        return std::make_shared<ShortestCostFunction>();
    case Economic:
        return std::make_shared<EconomicCostFunction>();
    default:
        return std::make_shared<FastestCostFunction>();
    }
}

std::shared_ptr<IFundamentalTypeBase> FundamentalCostTypeFactory::CreateForComputeType(Routing::ERouteComputeType type)
{
    // The two enumerations are matched by name, so their numbers need not agree.
    switch (type)
    {
    case Routing::Shortest:
        return CreateFundamentalType(Shortest);
    case Routing::Economic:
        return CreateFundamentalType(Economic);
    default:
        return CreateFundamentalType(Fastest);
    }
}
}  // namespace RouteCompute

double FastestCostFunction::GetCostOfToEndDistance(double distance) const
{
    // Roads are timed at their speed level's speed; a reference speed below the top level made the estimate more
    // than a fast road's time, and the search passed cheaper drives over motorways by.
    static const double topSpeed = *std::ranges::max_element(MapReader::IRoadExtended::SpeedLevels()) * 1000.0;
    // Metres over metres per hour gives hours: with a top level of 100 km/h, 100000 metres are
    // estimated at 0.98 hours.
    return distance * RouteCompute::kCheapestCostFactor / topSpeed;
}

double FastestCostFunction::GetCostValueOfRoad(uint32_t speedKmh, double length) const
{
    // 500 metres at 50 km/h cost 0.01 hours. The lower bound of 1.0 keeps a speed of 0 from
    // dividing by zero.
    return length / std::max(speedKmh * 1000.0, 1.0);
}

double FastestCostFunction::GetCostOfInMetresPenalty(int32_t metres, uint32_t referenceSpeed) const
{
    // The cast keeps the division from being an integer one, which would make 500 metres at 50000
    // cost 0 instead of 0.01.
    return double(metres) / referenceSpeed;
}

double ShortestCostFunction::GetCostOfToEndDistance(double distance) const
{
    return distance * RouteCompute::kCheapestCostFactor;
}

double ShortestCostFunction::GetCostValueOfRoad(uint32_t, double length) const
{
    return length;
}

double ShortestCostFunction::GetCostOfInMetresPenalty(int32_t metres, uint32_t) const
{
    return metres;
}
