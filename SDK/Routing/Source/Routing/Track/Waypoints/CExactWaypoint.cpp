#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Waypoints/ProhibitedManoeuvres.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <optional>

namespace RouteCompute::Track
{
CExactWaypoint::CExactWaypoint(MapReaderServiceProvider& provider, const Routing::CComputeRequest& request,
                               const Routing::CRouteComputeSettings& settings)
    : CWaypoint(provider, request, settings)
{
}

int CExactWaypoint::_Reached(const Library::LONGPOSITION_XYZ& position) const
{
    for (size_t i = 0; i < m_targetPoints.size(); ++i)
    {
        if (m_targetPoints[i].position == position)
        {
            return int(i);
        }
    }
    return -1;
}

namespace
{
// The junction the entry ends at, as an offset of the level-0 graph: its element's end on level 0, the matching
// end of its last road above; none when the entry does not end at an end of that road.
std::optional<uint32_t> EndJunction(MapReaderServiceProvider& provider, const PriorityFrontEntry& entry)
{
    const CandidateRoad road = entry.Road();
    if (road.Level() == 0)
    {
        return road.ToPointOffset();
    }
    const Library::LONGPOSITION_XYZ& at = entry.GetNodePosition();
    const std::shared_ptr<MapReader::IRoadSimple> last = provider.GetSimpleRoad(entry.GetEndRoadId());
    if (last && last->GetXYZFirstPosition().IsValid() && last->GetXYZFirstPosition() == at)
    {
        return last->GetFromPointOffset();
    }
    if (last && last->GetXYZLastPosition().IsValid() && last->GetXYZLastPosition() == at)
    {
        return last->GetToPointOffset();
    }
    return std::nullopt;
}

// Whether turning from the entry onto the road of element, at the junction the entry ends at, completes a
// prohibited manoeuvre.
bool ProhibitedOnto(MapReaderServiceProvider& provider, PriorityFrontEntry& entry, const CGraphElement& element)
{
    const std::optional<uint32_t> junction = EndJunction(provider, entry);
    if (!junction || *junction == CGraphElement::kNoOffset)
    {
        return false;
    }
    MapReader::CAdjacentBufferStart start;
    start.m_iso = entry.Road().Iso();
    start.m_nOffset = int32_t(*junction);
    const std::shared_ptr<CAdjacentBuffer> buffer = provider.GetAdjacentElementsForMap(start);
    if (!buffer)
    {
        MORVA_LOG(Error) << "Routing: Could not get adjacent buffer to reached check.";
        return false;
    }
    for (unsigned char i = 0; i < buffer->GetRoadsCount(); ++i)
    {
        bool away = false;
        bool towards = false;
        CGraphElement onto;
        if (!buffer->GetGraphElement(i, away, towards, /*ignoreOneWays=*/true, onto) ||
            onto.m_nRoadOffset != element.m_nRoadOffset || !(onto.GetFromPosition() == element.GetFromPosition()))
        {
            continue;
        }
        return onto.m_attributes.GetAttribute(MapReader::Prohibited) != 0 &&
               Utils::ProhibitedManoeuvreOrder(provider, onto, unsigned(buffer->GetProhibitedOffset()), &entry,
                                               false) != 0;
    }
    return false;
}
}  // namespace

CWaypoint::EReachResult CExactWaypoint::Reached(MapReaderServiceProvider& provider, PriorityFrontEntry* entry,
                                                const Routing::CRoutingSettings&)
{
    if (entry == nullptr)
    {
        MORVA_LOG(Error) << "Waypoint Reached: Invalid input!";
        return Arrived;
    }
    const CandidateRoad road = entry->Road();
    const Library::LONGPOSITION_XYZ& at = entry->GetNodePosition();
    // The search's stretch into the place: the road entered from the entry before it.
    if (road.IsArtifEnd())
    {
        PriorityFrontEntry* from = entry->GetPredecessor();
        return from != nullptr && ProhibitedOnto(provider, *from, road.Element()) ? ArrivedThroughProhibitedManoeuvre
                                                                                  : Arrived;
    }
    if (m_place.AtJunction())
    {
        return at == m_place.Junction() ? Arrived : NotArrived;
    }
    // A coarse level's element passes the place on its last road; the executor's end element comes back to it
    // from where that road began.
    if (road.Level() != 0 && _Reached(at) >= 0 && road.EndRoad() == m_targetPoints[size_t(_Reached(at))].road)
    {
        return m_bTargetSideFixed ? ArrivedOnTargetSide : Arrived;
    }
    return NotArrived;
}

CBoundaryWaypoint::CBoundaryWaypoint(MapReaderServiceProvider& provider, const Routing::CComputeRequest& request,
                                     const Routing::CRouteComputeSettings& settings)
    : CWaypoint(provider, request, settings)
{
}

CWaypoint::EReachResult CBoundaryWaypoint::Reached(MapReaderServiceProvider&, PriorityFrontEntry* entry,
                                                   const Routing::CRoutingSettings&)
{
    if (entry == nullptr)
    {
        return Arrived;
    }
    const Library::LONGPOSITION_XYZ& at = entry->GetNodePosition();
    return m_ctrlPtProfile.GetBoundingBox().IsPointInside(at.lX, at.lY) ? Arrived : NotArrived;
}
}  // namespace RouteCompute::Track
