/*
 * Works out one multiplier for the car's running cost from where the candidate lies between start
 * and target and how far the search has come. GetHeuristicPenaltyMultiplier gathers the distances
 * into HeuristicInputs and multiplies the results of small rule functions, which return 1 where
 * their rule does not apply. Evaluate reads the closest distance and the visited count anew at
 * each call, so the same road can get another multiplier later in the search. Charges already in
 * the running cost are scaled with it, those added afterwards are not.
 */
#include "Routing/Source/Routing/Common/Costs/CostFunctionCarheuristic.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace RouteCompute
{
namespace
{
// What the factors read, with the names the rules use: distances in metres.
struct HeuristicInputs
{
    double toTarget;    // Dt: from the candidate's end
    double toStart;     // Ds
    double rc1ToEnd;    // D1: the loader's to-end distance of road class 1
    double closest;     // C: the search's closest approach so far
    double closedIn;    // A: how far the search has closed in on the target
    uint8_t roadClass;  // rc
    bool free;          // fastest or economic, and neither tolls nor motorways avoided
};

// Both ends more than 150 km away, in whole metres.
bool IsLongDistanceJourney(double toStart, double toTarget)
{
    // Because of the rounding down, 150000.9 m does not count as more than 150 km; 150001 m does.
    return std::floor(toStart) > 150000.0 && std::floor(toTarget) > 150000.0;
}

double WrongWayPenalty(const ElementCostContext& context, const HeuristicInputs& in)
{
    // The bound is inclusive: at exactly 10 km from the target the thousandfold cost applies, at
    // 9999 m it does not.
    return !context.m_bPositiveDirection && in.toTarget >= 10000.0 ? 1000.0 : 1.0;
}

double DistanceToTargetPenalty(const HeuristicInputs& in)
{
    // With a class 1 to-end distance of 120 km, a closest approach of 100 km and a candidate 130
    // km from the target, the factor is 20. It drops to 1 once the candidate is within 80 km.
    return in.rc1ToEnd >= in.closest && in.toTarget > 80000.0 ? 20.0 : 1.0;
}

double TransitCountryPenalty(const ElementCostContext& context, const HeuristicInputs& in)
{
    // The entry must be in neither the start map nor the target map; one of the two is enough to
    // lift the factor.
    if (!in.free || !IsLongDistanceJourney(in.toStart, in.toTarget) || context.m_bEntryInStartMap ||
        context.m_bEntryInTargetMap)
        return 1.0;
    return in.roadClass == 0 ? 1.0 : in.roadClass == 1 ? 2.0 : 3.0;
}

double LateVerticesPenalty(const HeuristicInputs& in)
{
    // The two stages are tested apart and multiply: either alone gives 20, both give 400. A
    // closest approach of 60 km, 400 km closed in and a candidate 250 km from the target meet the
    // first.
    const double late = in.closest < 70000.0 && in.closedIn > 300000.0 && in.toTarget > 200000.0 ? 20.0 : 1.0;
    return in.toStart > 100000.0 && in.closedIn - in.toStart > 1000000.0 ? late * 20.0 : late;
}

double LowRoadClassPenalty(const HeuristicInputs& in)
{
    if (!in.free)
        return 1.0;
    // Class 0 falls into the last branch but never uses the threshold, as the next line tests for
    // it first.
    const double threshold = in.roadClass == 1 ? 300000.0 : in.roadClass == 2 ? 200000.0 : 100000.0;
    // For class 2 with 500 km closed in and 250 km from the start, both 500 and the difference of
    // 250 exceed 200 km, so the factor is 20. If the closest approach is still 350 km, the step
    // below raises it to 100.
    double factor = in.roadClass != 0 && in.closedIn > threshold && in.closedIn - in.toStart > threshold ? 20.0 : 1.0;
    if (in.closest > 300000.0 && in.toStart > 200000.0)
        factor *= in.roadClass >= 2 ? 5.0 : in.roadClass == 1 ? 2.0 : 1.0;
    return factor;
}

double AditionalDistancePenalty(const ElementCostContext& context, const HeuristicInputs& in)
{
    // Written as a negated comparison, so a distance that is not a number also gives 1.
    if (!(in.toTarget > 30000.0) || in.roadClass == 0 || context.Road().Has(MapReader::Ferry))
        return 1.0;
    // The farther band must be tested first, since its candidates meet the next condition too. A
    // class 1 road 250 km from the start pays 10 at 350 km from the target, but 1.5 at 250 km.
    if (in.toStart > 200000.0 && in.toTarget > 300000.0)
        return in.roadClass >= 2 ? 20.0 : 10.0;
    if (in.toStart > 50000.0 && in.toTarget > 200000.0)
        return in.roadClass >= 2 ? 20.0 : 1.5;
    return 1.0;
}

bool VerticesSecureLimitExceeded(int visited)
{
    // The limit is cast because visited is signed; exactly 5000 visited vertices do not exceed it.
    return visited > static_cast<int>(CostFunctionCarheuristic::kVerticesSecureLimit);
}
}  // namespace

double GetHeuristicPenaltyMultiplier(const ElementCostContext& context, double closestDistance, int visited,
                                     const Routing::CAvoids& avoids)
{
    const Routing::ERouteComputeType type = context.m_pSettings->m_routingSettings.m_eRouteComputeType;
    // With start and target 500 km apart and a closest approach of 120 km, closedIn is 380 km. The
    // absolute value keeps it from going negative.
    const HeuristicInputs in{
        .toTarget = context.m_dDistanceToTarget,
        .toStart = context.m_dDistanceToStart,
        .rc1ToEnd = context.m_dRC1ToEndDistance,
        .closest = closestDistance,
        .closedIn = std::abs(context.m_dStartToTargetDistance - closestDistance),
        .roadClass = context.m_byRoadClass,
        .free = (type == Routing::Fastest || type == Routing::Economic) && !avoids.m_bAvoidTollRoads &&
                !avoids.m_bAvoidMotorways,
    };
    double multiplier = WrongWayPenalty(context, in) * DistanceToTargetPenalty(in) *
                        TransitCountryPenalty(context, in) * LateVerticesPenalty(in) * LowRoadClassPenalty(in);
    if (VerticesSecureLimitExceeded(visited))
        multiplier *= AditionalDistancePenalty(context, in);
    // This is added after all products, so no factor scales it: a multiplier of 20 becomes 1020.
    // With 90 km closed in, it applies to candidates less than 60 km from the start.
    if (in.closedIn > 15000.0 && avoids.m_bAvoidMotorways && in.toStart < in.closedIn * 2.0 / 3.0)
        multiplier += 1000.0;
    return multiplier;
}

CostFunctionCarheuristic::CostFunctionCarheuristic(const Routing::CAvoids& avoids, const double* closestDistance,
                                                   const uint32_t* visited)
    : m_pAvoids(&avoids), m_pClosestDistance(closestDistance), m_pVisited(visited)
{
    // Checked once here, since Evaluate dereferences both addresses without a test.
    if (closestDistance == nullptr || visited == nullptr)
        throw std::invalid_argument("the car heuristic watches the search's closest distance and visited count");
}

void CostFunctionCarheuristic::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                        const FundamentalType&) const
{
    if (context.m_wNodeFlags != 0)
        return;
    const double multiplier = GetHeuristicPenaltyMultiplier(context, *m_pClosestDistance, *m_pVisited, *m_pAvoids);
    costAndPriority.first *= multiplier;
    if (CostSupport::WantsMessages(context))
        context.m_debugMessages.emplace_back("Heuristic penalization multiplier: " + std::to_string(multiplier));
}
}  // namespace RouteCompute
