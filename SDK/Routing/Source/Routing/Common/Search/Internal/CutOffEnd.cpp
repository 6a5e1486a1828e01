#include "Routing/Source/Routing/Common/Search/Internal/CutOffEnd.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"

namespace RouteCompute
{
TargetSideWalk::TargetSideWalk(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target, bool pedestrian)
    : m_rProvider(provider), m_bPedestrian(pedestrian)
{
    Reach({target.m_primaryPoint.m_iso, target.m_primaryPoint.m_nPointOffset});
    if (target.m_bHasSecondary)
        Reach({target.m_secondaryPoint.m_iso, target.m_secondaryPoint.m_nPointOffset});
}

void TargetSideWalk::Reach(const Junction& junction)
{
    if (junction.offset != CGraphElement::kNoOffset &&
        m_seen.insert(uint64_t{junction.iso.GetPacked()} << 32 | junction.offset).second)
        m_queue.push_back(junction);
}

void TargetSideWalk::Step()
{
    if (m_queue.empty())
        return;
    const Junction at = m_queue.front();
    m_queue.pop_front();
    MapReader::CAdjacentBufferStart start;
    start.m_iso = at.iso;
    start.m_nOffset = static_cast<int32_t>(at.offset);
    start.m_bExcludeWalkways = !m_bPedestrian;
    const std::shared_ptr<CAdjacentBuffer> junction = m_rProvider.GetAdjacentElements(start);
    if (!junction && m_nWalked == 0)
        m_bTargetReadNothing = true;
    ++m_nWalked;
    for (unsigned char i = 0; junction && i < junction->GetRoadsCount(); ++i)
    {
        bool away = false;
        bool towards = false;
        CGraphElement road;
        if (junction->GetGraphElement(i, away, towards, m_bPedestrian, road) && (towards || m_bPedestrian))
            Reach({road.GetIso(), road.GetToPointOffset()});
    }
}

Routing::CComputeStatus::EResult CutOffEnd(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target,
                                           uint32_t forwardSettled, bool pedestrian)
{
    TargetSideWalk walk(provider, target, pedestrian);
    while (walk.HasMore())
    {
        if (walk.Walked() > forwardSettled)
            return Routing::CComputeStatus::csEStartCutOff;
        walk.Step();
        if (walk.TargetReadNothing())
            return Routing::CComputeStatus::csEFrontEmpty;
    }
    return Routing::CComputeStatus::csETargetCutOff;
}
}  // namespace RouteCompute
