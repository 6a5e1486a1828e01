#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

#include <cstdint>

namespace MapReader
{
class IMapServices;
}  // namespace MapReader

namespace RouteCompute
{
// The candidate's speed in km/h: its speed at the time the path reaches it (the speed profile when the settings
// use them, else its average speed); when that is 0, the settings' speed level of its speed category, scaled for
// a ferry by the speed change of its road class. A speed category of 8 or more, or a ferry's road class of 6 or
// more, throws std::out_of_range. maps is read for speed profiles only.
uint8_t AvgSpeedCorrection(const ElementCostContext& context, const std::shared_ptr<MapReader::IMapServices>& maps);

// First in every chain: the candidate's own cost, its length at its speed. The speed is fixed (a pedestrian's), or
// the corrected speed capped by a non-zero configured speed.
//
//   RouteCompute::CostFunctionBasicPenalization walking(5, /*fixedSpeed=*/true, maps);
//   RouteCompute::CostFunctionBasicPenalization driving(0, /*fixedSpeed=*/false, maps);
class CostFunctionBasicPenalization
{
public:
    // maps: the loaded maps, whose speed profiles the speed at time reads.
    CostFunctionBasicPenalization(uint8_t speedKmh, bool fixedSpeed, std::shared_ptr<MapReader::IMapServices> maps);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    std::shared_ptr<MapReader::IMapServices> m_pMaps;
    bool m_bFixedSpeed;
    uint8_t m_bySpeed;
};
}  // namespace RouteCompute
