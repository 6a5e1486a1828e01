#pragma once

#include <cstdint>
#include <memory>

namespace Routing
{
class CRouteComputeSettings;
enum ERouteComputeType : int32_t;
}  // namespace Routing

namespace RouteCompute
{
// The unit of every cost of a search: hours for the fastest and economic types, metres for the shortest. The
// reference speed (metres per hour) turns metres into a cost.
class IFundamentalTypeBase
{
public:
    virtual ~IFundamentalTypeBase() = default;
    // The estimated cost of the remaining air distance; a road class of 6 or more throws std::out_of_range
    // where a factor table is read.
    virtual double GetCostOfToEndDistance(const Routing::CRouteComputeSettings& settings, bool isRamp,
                                          uint8_t roadClass, uint32_t referenceSpeed, double distance) const = 0;
    // A speed of 0 counts as 1 metre per hour.
    virtual double GetCostValueOfRoad(uint32_t speedKmh, double length) const = 0;
    virtual double GetCostOfInMetresPenalty(int32_t metres, uint32_t referenceSpeed) const = 0;
};

class FundamentalCostTypeFactory
{
public:
    enum FundamentalCostTypes : int
    {
        Fastest = 0,
        Shortest = 1,
        Economic = 2
    };

    // Fastest for any value it does not know.
    static std::shared_ptr<IFundamentalTypeBase> CreateFundamentalType(FundamentalCostTypes type);
    // The type of a car search of that compute type: shortest and economic as named, fastest for any other.
    static std::shared_ptr<IFundamentalTypeBase> CreateForComputeType(Routing::ERouteComputeType type);
};
}  // namespace RouteCompute

class FastestCostFunction : public RouteCompute::IFundamentalTypeBase
{
public:
    double GetCostOfToEndDistance(const Routing::CRouteComputeSettings& settings, bool isRamp, uint8_t roadClass,
                                  uint32_t referenceSpeed, double distance) const override;
    double GetCostValueOfRoad(uint32_t speedKmh, double length) const override;
    double GetCostOfInMetresPenalty(int32_t metres, uint32_t referenceSpeed) const override;
};

// Priced as the fastest type.
class EconomicCostFunction : public FastestCostFunction
{
};

class ShortestCostFunction : public RouteCompute::IFundamentalTypeBase
{
public:
    double GetCostOfToEndDistance(const Routing::CRouteComputeSettings& settings, bool isRamp, uint8_t roadClass,
                                  uint32_t referenceSpeed, double distance) const override;
    double GetCostValueOfRoad(uint32_t speedKmh, double length) const override;
    double GetCostOfInMetresPenalty(int32_t metres, uint32_t referenceSpeed) const override;
};
