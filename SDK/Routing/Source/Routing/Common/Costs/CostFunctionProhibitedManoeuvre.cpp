/*
 * Adds a fixed charge so high that a route through a prohibited manoeuvre loses to almost any
 * other, yet can still be found. Evaluate takes the amount from the public Cost, so code that asks
 * for the amount and the charge itself agree.
 */
#include "Routing/Source/Routing/Common/Costs/CostFunctionProhibitedManoeuvre.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"

namespace RouteCompute
{
namespace
{
double PenaltyOf(Routing::ERouteComputeType computeType)
{
    switch (computeType)
    {
    case Routing::Shortest:
        return 12000000.0;  // metres
    case Routing::Fastest:
    case Routing::Economic:
        return 200.0;  // hours
    }
    // Reached only by a value outside the cases above, which then costs nothing.
    return 0.0;
}
}  // namespace

double CostFunctionProhibitedManoeuvre::Cost(const ElementCostContext& context)
{
    // Without settings the fastest type is assumed, giving 200. This helps direct callers only, as
    // Evaluate reads the settings before it calls Cost.
    return PenaltyOf(context.m_pSettings != nullptr ? context.m_pSettings->m_routingSettings.m_eRouteComputeType
                                                    : Routing::Fastest);
}

void CostFunctionProhibitedManoeuvre::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                               const FundamentalType&) const
{
    const Routing::CRouteComputeSettings& settings = *context.m_pSettings;
    // The order only tells whether to charge: 1 and 3 cost the same.
    if (settings.m_bIgnoreProhibited || context.m_nProhibitedOrder == 0)
        return;
    costAndPriority.first += Cost(context);
    CostSupport::AddMessage(context, "Prohibited maneuver penalty activated");
}
}  // namespace RouteCompute
