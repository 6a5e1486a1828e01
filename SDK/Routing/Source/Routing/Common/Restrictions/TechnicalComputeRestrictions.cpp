#include "Routing/Source/Routing/Common/Restrictions/TechnicalComputeRestrictions.h"

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFront.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

namespace RouteCompute
{
bool TechnicalComputeRestrictions::ShouldContinue(RestrictionContext& context)
{
    if (m_pFront == nullptr || m_pFront->IsEmpty() || m_pFront->IsTargetUnreachable() || m_rStatus.IsComputeStoped())
        return false;
    // Every entry left is priced at least its cost so far plus an estimate of the rest that no drive undercuts:
    // none leads to an arrival cheaper than the result once the front's best priority is no less than its cost.
    if (context.m_bFound && context.m_pResult != nullptr &&
        m_pFront->BestPriority() >= context.m_pResult->GetNodeCost())
        return false;
    return context.m_bMayContinue;
}
}  // namespace RouteCompute
