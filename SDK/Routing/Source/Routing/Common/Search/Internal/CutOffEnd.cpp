#include "Routing/Source/Routing/Common/Search/Internal/CutOffEnd.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <deque>
#include <unordered_set>
#include <utility>

namespace RouteCompute
{
namespace
{
struct Junction
{
    Library::CIso iso;
    uint32_t offset = 0;
};

uint64_t KeyOf(const Junction& junction)
{
    return uint64_t{junction.iso.GetPacked()} << 32 | junction.offset;
}
}  // namespace

Routing::CComputeStatus::EResult CutOffEnd(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target,
                                           uint32_t forwardSettled, bool pedestrian)
{
    std::deque<Junction> queue;
    std::unordered_set<uint64_t> seen;
    const auto reach = [&](const Junction& junction)
    {
        if (junction.offset != CGraphElement::kNoOffset && seen.insert(KeyOf(junction)).second)
            queue.push_back(junction);
    };
    reach({target.m_primaryPoint.m_iso, target.m_primaryPoint.m_nPointOffset});
    if (target.m_bHasSecondary)
        reach({target.m_secondaryPoint.m_iso, target.m_secondaryPoint.m_nPointOffset});
    for (uint32_t walked = 0; !queue.empty(); ++walked)
    {
        if (walked > forwardSettled)
            return Routing::CComputeStatus::csEStartCutOff;
        const Junction at = queue.front();
        queue.pop_front();
        MapReader::CAdjacentBufferStart start;
        start.m_iso = at.iso;
        start.m_nOffset = static_cast<int32_t>(at.offset);
        start.m_bExcludeWalkways = !pedestrian;
        const std::shared_ptr<CAdjacentBuffer> junction = provider.GetAdjacentElements(start);
        // A target whose junction reads as nothing (its map went away) tells nothing about its roads.
        if (!junction && walked == 0)
            return Routing::CComputeStatus::csEFrontEmpty;
        for (unsigned char i = 0; junction && i < junction->GetRoadsCount(); ++i)
        {
            bool away = false;
            bool towards = false;
            CGraphElement road;
            if (junction->GetGraphElement(i, away, towards, pedestrian, road) && (towards || pedestrian))
                reach({road.GetIso(), road.GetToPointOffset()});
        }
    }
    return Routing::CComputeStatus::csETargetCutOff;
}
}  // namespace RouteCompute
