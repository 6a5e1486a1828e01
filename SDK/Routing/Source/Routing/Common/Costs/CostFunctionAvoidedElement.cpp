#include "Routing/Source/Routing/Common/Costs/CostFunctionAvoidedElement.h"

#include "Routing/Source/Routing/Common/Costs/AvoidedElementFactors.h"
#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"

namespace RouteCompute
{
namespace
{
struct KindMessage
{
    EAvoidedKind kind;
    const char* text;
};

constexpr KindMessage kKindMessages[] = {
    {AvoidedCountry, "Country avoid activated"},          {AvoidedToll, "Toll road avoid activated"},
    {AvoidedMotorway, "Highway avoid activated"},         {AvoidedFerry, "Ferry avoid activated"},
    {AvoidedSpecialArea, "Special area avoid activated"}, {AvoidedUnpaved, "Unpaved road avoid activated"},
};
}  // namespace

CostFunctionAvoidedElement::CostFunctionAvoidedElement(const Routing::CAvoids& avoids, uint8_t kindsLeftAside)
    : m_pAvoids(&avoids), m_nKindsLeftAside(kindsLeftAside)
{
}

void CostFunctionAvoidedElement::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                          const FundamentalType&) const
{
    const AvoidedElementFactor avoided = GetAvoidedElementFactor(*m_pAvoids, context.Road(), m_nKindsLeftAside);
    costAndPriority.first *= avoided.factor;
    for (const KindMessage& message : kKindMessages)
    {
        if ((avoided.kinds & message.kind) != 0)
            CostSupport::AddMessage(context, message.text);
    }
    if (context.m_bSoftAvoid)
        costAndPriority.first += context.m_fAvoidPenalty;
    else if (context.m_fAvoidPenalty > 1.0f)
        costAndPriority.first *= context.m_fAvoidPenalty;
}
}  // namespace RouteCompute
