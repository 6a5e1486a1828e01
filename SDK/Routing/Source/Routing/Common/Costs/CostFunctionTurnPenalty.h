#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

namespace RouteCompute
{
// The settings' turn preference: at a junction of more than two roads, a turn across the oncoming traffic (or, by
// preference, towards the adjacent side) costs the preference's penalty, and a turn onto a more important road
// outside that window half of it. Motorways, bifurcations, staying on the same road and moves between two
// one-way roads are left alone. The penalty is added as it stands, in the cost's own unit.
//
//   RouteCompute::CostFunctionTurnPenalty turns(provider);
class CostFunctionTurnPenalty
{
public:
    // maps: the computation's map access (for the driving side), which outlives it.
    explicit CostFunctionTurnPenalty(const MapReaderServiceProvider& maps);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    const MapReaderServiceProvider* m_pMaps;
};
}  // namespace RouteCompute
