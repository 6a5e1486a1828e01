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
    const CandidateRoad road = context.Road();
    const auto run = [&](const Penalizer& penalizer, const char* message)
    {
        penalizer(context, costAndPriority, fundamentalType);
        if (message != nullptr)
            CostSupport::AddMessage(context, message);
    };
    if (road.Has(MapReader::IPMblock) && !(m_bTargetInIPMBlock && context.m_dDistanceToTarget < kIPMBlockNearTarget))
        run(m_penalizers.IPMBlock, nullptr);
    if (road.Has(MapReader::ControlledAccess))
        run(m_penalizers.Highways, "Penalized highway");
    if (road.Has(MapReader::Ramp))
        run(m_penalizers.Ramp, "Penalized ramp");
    if (road.Has(MapReader::PavedRoad))
        run(m_penalizers.PavedRoads, "Penalized paved road");
    else
        run(m_penalizers.UnpavedRoads, "Penalized unpaved road");
    if (road.Has(MapReader::Walkway))
        run(m_penalizers.Walkway, "Penalized walkway");
}
}  // namespace RouteCompute
