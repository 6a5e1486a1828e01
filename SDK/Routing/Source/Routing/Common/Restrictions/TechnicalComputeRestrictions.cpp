#include "Routing/Source/Routing/Common/Restrictions/TechnicalComputeRestrictions.h"

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFront.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

namespace RouteCompute
{
bool TechnicalComputeRestrictions::ShouldContinue(RestrictionContext& context)
{
    if (m_pFront == nullptr || m_pFront->IsEmpty() || m_pFront->IsTargetUnreachable() || m_rStatus.IsComputeStoped())
        return false;
    return context.m_bMayContinue;
}
}  // namespace RouteCompute
