#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

namespace RouteCompute
{
// How much dearer the car search makes a candidate that lies where a good route is unlikely to go: against its
// direction far from the target, far behind the progress the search has made, on minor roads mid-journey, in
// transit countries, or far from both ends once many vertices were visited. closestDistance is the search's
// closest approach to the target so far (metres), visited its count of visited vertices.
double GetHeuristicPenaltyMultiplier(const ElementCostContext& context, double closestDistance, int visited,
                                     const Routing::CAvoids& avoids);

// Multiplies the car's running cost by that factor, except while the expanded entry carries node flags. It watches
// the search's closest approach and visited count through their addresses, as the search updates them.
//
//   RouteCompute::CostFunctionCarheuristic heuristic(avoids, &m_dClosestDistance, &m_nVisitedVertices);
class CostFunctionCarheuristic
{
public:
    // Past this many vertices visited the estimate grows its factors far from the target.
    static constexpr uint32_t kVerticesSecureLimit = 5000;

    // The avoids and both values belong to the search and outlive the function; throws std::invalid_argument for
    // a null address.
    CostFunctionCarheuristic(const Routing::CAvoids& avoids, const double* closestDistance, const uint32_t* visited);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    const Routing::CAvoids* m_pAvoids;
    const double* m_pClosestDistance;
    const uint32_t* m_pVisited;
};
}  // namespace RouteCompute
