#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"

#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"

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

double FastestCostFunction::GetCostOfToEndDistance(const Routing::CRouteComputeSettings& settings, bool isRamp,
                                                   uint8_t roadClass, uint32_t referenceSpeed, double distance) const
{
    if (isRamp)
        return distance / referenceSpeed;
    return distance / (referenceSpeed * settings.m_arrToEndFactor.at(roadClass));
}

double FastestCostFunction::GetCostValueOfRoad(uint32_t speedKmh, double length) const
{
    return length / std::max(speedKmh * 1000.0, 1.0);
}

double FastestCostFunction::GetCostOfInMetresPenalty(int32_t metres, uint32_t referenceSpeed) const
{
    return double(metres) / referenceSpeed;
}

double ShortestCostFunction::GetCostOfToEndDistance(const Routing::CRouteComputeSettings& settings, bool,
                                                    uint8_t roadClass, uint32_t, double distance) const
{
    return settings.m_arrToEndFactor.at(roadClass) * distance;
}

double ShortestCostFunction::GetCostValueOfRoad(uint32_t, double length) const
{
    return length;
}

double ShortestCostFunction::GetCostOfInMetresPenalty(int32_t metres, uint32_t) const
{
    return metres;
}
