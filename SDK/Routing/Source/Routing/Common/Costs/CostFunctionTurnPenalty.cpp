/*
 * Charges turns that the user's turn preference disfavours. Evaluate rules out the steps that are
 * exempt, then compares the turn's angle window with the one InPenalizedWindow picks from the
 * preference and the driving side. The amount goes both into the running cost and, as seconds,
 * into the context's turn delay.
 */
#include "Routing/Source/Routing/Common/Costs/CostFunctionTurnPenalty.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"

#include "MapReader/Source/MapReader/Graph/OneWay.h"

#include <string>

namespace RouteCompute
{
namespace
{
constexpr uint32_t kLeftHandTraffic = 1;
constexpr uint32_t kRightHandTraffic = 2;

bool IsMotorwayOrBifurcation(CandidateRoad road)
{
    return road.Has(MapReader::ControlledAccess) || road.Has(MapReader::Bifurcation);
}

// Whether the turn lies strictly inside the turns the preference penalizes: below 135 degrees or above 225, angles
// as the adjacency loader measures them (180 straight on).
bool InPenalizedWindow(Routing::ETurnPreference preference, uint32_t drivingSide, GraphGeometry::ETurnWindow window)
{
    // With right-hand traffic CrossoverLineTurn penalizes the window below 135 degrees and
    // AdjacentRoadTurn the one above 225; left-hand traffic swaps them. A driving side that is
    // neither constant gives the upper window for both.
    const bool lowWindow = (preference == Routing::CrossoverLineTurn && drivingSide == kRightHandTraffic) ||
                           (preference == Routing::AdjacentRoadTurn && drivingSide == kLeftHandTraffic);
    return window == (lowWindow ? GraphGeometry::ETurnWindow::Below135 : GraphGeometry::ETurnWindow::Above225);
}
}  // namespace

// Only the address is kept, so maps must outlive this function.
CostFunctionTurnPenalty::CostFunctionTurnPenalty(const MapReaderServiceProvider& maps) : m_pMaps(&maps) {}

void CostFunctionTurnPenalty::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                       const FundamentalType&) const
{
    const Routing::CRoutingTurnPreference& turnPreference = context.m_pSettings->m_routingSettings.m_turnPreference;
    const Routing::ETurnPreference preference = turnPreference.GetPreference();
    if (preference == Routing::NoPreference || !context.m_bJunctionOfMoreThanTwo || context.m_pEntry == nullptr)
        return;
    const CandidateRoad entry = context.m_pEntry->Road();
    const CandidateRoad road = context.Road();
    // Both roads must be one-way for that exemption; a turn between a one-way and a two-way road
    // can still be charged.
    if (IsMotorwayOrBifurcation(entry) || IsMotorwayOrBifurcation(road) || road.EndRoad() == entry.EndRoad() ||
        (MapReader::IsOneWay(entry.Attributes()) && MapReader::IsOneWay(road.Attributes())))
        return;
    // Looked up for the candidate's map, so the side follows the country the path is in.
    const uint32_t drivingSide = m_pMaps->GetDrivingSide(road.Iso());
    // A lower class number is more important: with a penalty of 0.01, turning from class 4 onto
    // class 2 costs 0.005.
    const double ontoMoreImportant =
        context.m_byRoadClass < context.m_pEntry->GetRoadClass() ? 0.5 * turnPreference.m_penalty : 0.0;
    // The full penalty replaces the half one and is not added to it, so a turn that meets both
    // rules costs 0.01 in that example, not 0.015.
    const double amount =
        InPenalizedWindow(preference, drivingSide, context.TurnWindow()) ? turnPreference.m_penalty : ontoMoreImportant;
    // An amount of 0.01 hours also adds 36 seconds to the delay, on top of what the context
    // already holds.
    costAndPriority.first += amount;
    // The penalty is a time in hours to the fastest type; a route of any type takes that time to turn.
    context.m_fTurnDelaySeconds += float(amount * CostSupport::kSecondsPerHour);
    // A turn that gets this far is reported even when its amount is 0.
    if (CostSupport::WantsMessages(context))
        context.m_debugMessages.emplace_back("Turn preference penalty activated: " + std::to_string(amount));
}
}  // namespace RouteCompute
