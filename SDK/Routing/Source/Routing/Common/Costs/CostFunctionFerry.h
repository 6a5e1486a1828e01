#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

#include <cstdint>

namespace RouteCompute
{
// The metres from the start of the entry element to the end of the ferry line that leaves its end: the entry's
// length and the lengths of the ferry elements walked junction by junction. At each junction of three or more
// roads the walk takes, in road order, every ferry element that is not the one it arrived on, and goes on from the
// last one taken. No ferry road is taken twice, so a ring of ferries ends the walk. A junction that cannot be read
// or has fewer than three roads ends it; a failed read throws std::logic_error.
double FerryLineLength(MapReaderServiceProvider& maps, const CGraphElement& entry,
                       const Routing::CRouteComputeSettings& settings);

// Boarding a ferry from a road costs 2 km plus 10 km per road class of the ferry, and a ferry line longer than
// 100 km costs its length once more, both priced at the reference speed.
//
//   RouteCompute::CostFunctionFerry ferry(provider, 95000);   // reference speed, m/h
class CostFunctionFerry
{
public:
    // maps: the computation's map access, which outlives it. Throws std::invalid_argument for a reference speed of 0.
    CostFunctionFerry(MapReaderServiceProvider& maps, uint32_t referenceSpeed);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    MapReaderServiceProvider* m_pMaps;
    uint32_t m_nReferenceSpeed;  // metres per hour
};
}  // namespace RouteCompute
