// From the result entry back to the start, and from graph elements of any level to level-0 roads.

#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace RouteCompute
{
namespace
{
// Where the rebuilt path has got to: the junction its last road ends at, in the map of that road.
struct ReconstructionWalk
{
    uint32_t junction = CGraphElement::kNoOffset;
    std::optional<Library::CIso> country;
    bool afterHigherLevel = false;
};

enum class Expansion
{
    Done,
    Dropped,  // the element could not be entered at its first junction
    Failed,
    Stopped,
};

std::shared_ptr<CAdjacentBuffer> ReadJunction(MapReaderServiceProvider& provider, const Library::CIso& iso,
                                              uint32_t offset)
{
    MapReader::CAdjacentBufferStart start;
    start.m_iso = iso;
    start.m_nOffset = static_cast<int32_t>(offset);
    std::shared_ptr<CAdjacentBuffer> junction = provider.GetAdjacentElements(start);
    if (!junction)
    {
        MORVA_LOG(Error) << "Routing: Could not get adjacent element during route reconstruction.";
    }
    return junction;
}

// The junction a higher-level first element leaves from: an end of its first road.
std::optional<uint32_t> EntryJunction(MapReaderServiceProvider& provider, const CGraphElement& element)
{
    const std::shared_ptr<MapReader::IRoadSimple> road = provider.GetSimpleRoad(element.GetRoadId());
    const Library::LONGPOSITION_XYZ& from = element.GetFromPosition();
    if (!road || !from.IsValid())
    {
        return std::nullopt;
    }
    if (from == road->GetXYZFirstPosition())
    {
        return road->GetFromPointOffset();
    }
    if (from == road->GetXYZLastPosition())
    {
        return road->GetToPointOffset();
    }
    return std::nullopt;
}
}  // namespace

bool RouteComputeBase::_ConstructPath(PriorityFrontEntry* result, std::list<CGraphElement>& path) const
{
    const ComputeEndpointInfo& start = m_logicBundle.m_fromInfo;
    const auto leavesStart = [&start](CandidateRoad road)
    {
        const Library::LONGPOSITION_XYZ& from = road.From();
        return !from.IsValid() || from == start.m_primaryPosition ||
               (start.m_bHasSecondary && from == start.m_secondaryPosition);
    };

    path.push_front(result->RouteElement());
    // Each stored entry appears at most once on a chain that leads back to a seed; more steps mean a cycle.
    size_t steps = 0;
    for (const PriorityFrontEntry* entry = result;;)
    {
        const CandidateRoad road = entry->Road();
        const PriorityFrontEntry* predecessor = entry->GetPredecessor();
        if (road.IsArtifStart() || (leavesStart(road) && predecessor != nullptr && predecessor->Road().IsArtifStart()))
        {
            return true;
        }
        if (predecessor == nullptr || ++steps > m_entries.Size())
        {
            return false;
        }
        entry = predecessor;
        if (entry->Road().Element().IsValid())
        {
            path.push_front(entry->RouteElement());
        }
    }
}

bool RouteComputeBase::_ReconstructRoute(std::list<CGraphElement>& path)
{
    std::list<CGraphElement> rebuilt;
    ReconstructionWalk walk;

    // The road of a level-0 element as its end junction lists it, leading back to where the element starts.
    const auto correctFromJunction = [&](CGraphElement& element)
    {
        const auto junction = ReadJunction(m_rProvider, element.GetIso(), element.GetToPointOffset());
        if (!junction)
        {
            return false;
        }
        for (unsigned char i = 0; i < junction->GetRoadsCount(); ++i)
        {
            bool forward = false;
            bool backward = false;
            CGraphElement back;
            if (junction->GetGraphElement(i, forward, backward, m_rSettings.m_bIgnoreOneWays, back) &&
                back.m_nRoadOffset == element.m_nRoadOffset)
            {
                element.m_nFromPointOffset = back.GetToPointOffset();
                break;
            }
        }
        return true;
    };

    // The level-0 roads of a higher-level element, from the walk's junction to its end road.
    const auto expand = [&](const CGraphElement& higher)
    {
        uint32_t junctionOffset = walk.junction;
        if (walk.country && *walk.country != higher.GetIso())
        {
            // The path crosses into the element's map at a border junction, which has an offset of its own there.
            const int32_t border = m_rProvider.GetIDOfConnectionWithMap(higher, *walk.country);
            if (border == -1)
            {
                return Expansion::Failed;
            }
            junctionOffset = static_cast<uint32_t>(border);
        }
        if (junctionOffset == CGraphElement::kNoOffset)
        {
            junctionOffset = higher.m_nFromPointOffset;
        }
        std::optional<CGraphElement> taken;
        // A run of level-0 roads passes each road once; a road taken again means the walk goes round.
        std::unordered_set<uint32_t> takenRoads;
        for (;;)
        {
            const auto junction = ReadJunction(m_rProvider, higher.GetIso(), junctionOffset);
            if (!junction)
            {
                return Expansion::Failed;
            }
            std::optional<CGraphElement> next;
            for (unsigned char i = 0; i < junction->GetRoadsCount() && !next; ++i)
            {
                bool forward = false;
                bool backward = false;
                CGraphElement candidate;
                if (!junction->GetGraphElement(i, forward, backward, false, candidate) ||
                    !(forward || m_bIgnoreDirection))
                {
                    continue;
                }
                const bool qualifies =
                    !taken ? candidate.m_nRoadOffset == higher.m_nRoadOffset
                           : candidate.m_nRoadOffset != taken->m_nRoadOffset &&
                                 m_rProvider.WorkElementInGraphRoadLevelRange(&candidate, higher.GetGraphLevel());
                if (qualifies)
                {
                    next = candidate;
                }
            }
            if (!next)
            {
                // Not entered at all: the element is left out. Stuck half way: the path cannot be rebuilt.
                return taken ? Expansion::Failed : Expansion::Dropped;
            }
            if (!takenRoads.insert(next->m_nRoadOffset).second)
            {
                return Expansion::Failed;
            }
            taken = next;
            rebuilt.push_back(*next);
            junctionOffset = next->GetToPointOffset();
            walk.junction = junctionOffset;
            walk.country = higher.GetIso();
            if (next->m_nRoadOffset == higher.m_nEndRoadOffset)
            {
                return Expansion::Done;
            }
            if (m_rStatus.IsComputeStoped())
            {
                return Expansion::Stopped;
            }
        }
    };

    // A path on level 0 alone is its own route, walked only for the progress and a cancel: no copy of it is made.
    const bool onLevel0 = std::none_of(path.begin(), path.end(),
                                       [](const CGraphElement& element) { return element.GetGraphLevel() > 0; });
    size_t index = 0;
    for (CGraphElement& element : path)
    {
        if (m_rStatus.IsComputeStoped())
        {
            m_rStatus.SetError(Routing::CComputeStatus::csEUserCanceled);
            return false;
        }
        m_rStatus.SetProgressPassed(index);
        if (index++ == 0 && element.GetGraphLevel() > 0)
        {
            const std::optional<uint32_t> entry = EntryJunction(m_rProvider, element);
            if (!entry)
            {
                return false;
            }
            walk.junction = *entry;
        }

        if (element.GetGraphLevel() == 0)
        {
            if (walk.afterHigherLevel && !correctFromJunction(element))
            {
                return false;
            }
            if (!onLevel0)
                rebuilt.push_back(element);
            walk = {element.GetToPointOffset(), element.GetIso(), false};
            continue;
        }
        switch (expand(element))
        {
        case Expansion::Done:
            walk.afterHigherLevel = true;
            break;
        case Expansion::Dropped:
            break;
        case Expansion::Failed:
            return false;
        case Expansion::Stopped:
            m_rStatus.SetError(Routing::CComputeStatus::csEUserCanceled);
            return false;
        }
    }
    if (!onLevel0)
        path = std::move(rebuilt);
    return true;
}
}  // namespace RouteCompute
