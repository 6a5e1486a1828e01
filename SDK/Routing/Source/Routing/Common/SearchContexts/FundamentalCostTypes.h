#pragma once

#include <cstdint>
#include <memory>

namespace Routing
{
enum ERouteComputeType : int32_t;
}  // namespace Routing

namespace RouteCompute
{
// No metre of road costs a search less than a motorway's, which the car prices 2% below its length or time.
inline constexpr double kCheapestCostFactor = 0.98;

// The unit of every cost of a search: hours for the fastest and economic types, metres for the shortest. The
// reference speed (metres per hour) turns metres into a cost.
class IFundamentalTypeBase
{
public:
    virtual ~IFundamentalTypeBase() = default;
    // The estimate of what the remaining air distance (metres) costs at least: the distance at the cheapest a metre
    // of road is priced (the fastest type: at the map's top speed level). Never more than any drive costs, so that a
    // search that takes its entries by cost and estimate has its cheapest drive when its cheapest arrival comes out.
    virtual double GetCostOfToEndDistance(double distance) const = 0;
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
    double GetCostOfToEndDistance(double distance) const override;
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
    double GetCostOfToEndDistance(double distance) const override;
    double GetCostValueOfRoad(uint32_t speedKmh, double length) const override;
    double GetCostOfInMetresPenalty(int32_t metres, uint32_t referenceSpeed) const override;
};
