#include "Routing/Source/Routing/Common/Costs/CostFunctionAttributePenalization.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"

namespace RouteCompute
{
namespace
{
constexpr double kIPMBlockNearEnd = 1500.0;  // metres
}  // namespace

CostFunctionAttributePenalization::CostFunctionAttributePenalization(AttributePenalizers penalizers,
                                                                     EndsInIPMBlocks ends)
    : m_penalizers(std::move(penalizers)), m_ends(ends)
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
    const bool nearTheTarget = m_ends.target && context.m_dDistanceToTarget < kIPMBlockNearEnd;
    const bool nearTheStart = m_ends.start && context.m_dDistanceToStart < kIPMBlockNearEnd;
    if (road.Has(MapReader::IPMblock) && !nearTheTarget && !nearTheStart)
        run(m_penalizers.IPMBlock, nullptr);
    if (road.Has(MapReader::IPMblock) && !nearTheTarget && context.m_pEntry != nullptr &&
        !context.m_pEntry->Road().Has(MapReader::IPMblock))
        run(m_penalizers.IPMBlockEntered, nullptr);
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
