#include "Routing/Source/Routing/Common/Costs/CostFunctionAttributePenalization.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"

namespace RouteCompute
{
namespace
{
constexpr double kIPMBlockNearTarget = 1500.0;  // metres
}  // namespace

CostFunctionAttributePenalization::CostFunctionAttributePenalization(AttributePenalizers penalizers,
                                                                     bool targetInIPMBlock)
    : m_penalizers(std::move(penalizers)), m_bTargetInIPMBlock(targetInIPMBlock)
{
}

void CostFunctionAttributePenalization::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                                 const FundamentalType& fundamentalType) const
{
    const CGraphElement& element = context.m_element;
    const auto run = [&](const Penalizer& penalizer, const char* message)
    {
        penalizer(context, costAndPriority, fundamentalType);
        if (message != nullptr)
            CostSupport::AddMessage(context, message);
    };
    if (CostSupport::HasAttribute(element, MapReader::IPMblock) &&
        !(m_bTargetInIPMBlock && context.m_dDistanceToTarget < kIPMBlockNearTarget))
        run(m_penalizers.IPMBlock, nullptr);
    if (CostSupport::HasAttribute(element, MapReader::ControlledAccess))
        run(m_penalizers.Highways, "Penalized highway");
    if (CostSupport::HasAttribute(element, MapReader::Ramp))
        run(m_penalizers.Ramp, "Penalized ramp");
    if (CostSupport::HasAttribute(element, MapReader::PavedRoad))
        run(m_penalizers.PavedRoads, "Penalized paved road");
    else
        run(m_penalizers.UnpavedRoads, "Penalized unpaved road");
    if (CostSupport::HasAttribute(element, MapReader::Walkway))
        run(m_penalizers.Walkway, "Penalized walkway");
}
}  // namespace RouteCompute
