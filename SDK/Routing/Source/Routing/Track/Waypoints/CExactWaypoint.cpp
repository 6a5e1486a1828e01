#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Waypoints/ProhibitedManoeuvres.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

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

CWaypoint::EReachResult CExactWaypoint::Reached(MapReaderServiceProvider& provider, PriorityFrontEntry* entry,
                                                const Routing::CRoutingSettings& settings)
{
    if (entry == nullptr)
    {
        MORVA_LOG(Error) << "Waypoint Reached: Invalid input!";
        return Arrived;
    }
    const Library::LONGPOSITION_XYZ& at = entry->GetNodePosition();
    const int index = _Reached(at);
    if (index < 0)
    {
        return NotArrived;
    }
    const MapPosition& target = m_targetPoints[size_t(index)];
    const CGraphElement& element = entry->GetCurrentElement();
    if (element.GetEndRoad() == target.road)
    {
        return m_bTargetSideFixed ? ArrivedOnTargetSide : Arrived;
    }
    const Routing::CRouteComputeSettings computeSettings(settings);
    uint32_t junction = element.GetToPointOffset();
    if (element.GetGraphLevel() != 0)
    {
        const std::shared_ptr<MapReader::IRoadSimple> road = provider.GetSimpleRoad(entry->GetEndRoadId());
        if (road && road->GetXYZFirstPosition().IsValid() && road->GetXYZFirstPosition() == at)
        {
            junction = road->GetFromPointOffset();
        }
        else if (road && road->GetXYZLastPosition().IsValid() && road->GetXYZLastPosition() == at)
        {
            junction = road->GetToPointOffset();
        }
        else
        {
            return NotArrived;
        }
    }
    if (junction == CGraphElement::kNoOffset)
    {
        return NotArrived;
    }
    MapReader::CAdjacentBufferStart start;
    start.m_iso = element.GetIso();
    start.m_nOffset = int32_t(junction);
    const std::shared_ptr<CAdjacentBuffer> buffer = provider.GetAdjacentElementsForMap(start);
    if (!buffer)
    {
        MORVA_LOG(Error) << "Routing: Could not get adjacent buffer to reached check.";
        return NotArrived;
    }
    if (buffer->GetRoadsCount() == 0)
    {
        return Arrived;
    }
    for (unsigned char i = 0; i < buffer->GetRoadsCount(); ++i)
    {
        bool away = false;
        bool towards = false;
        CGraphElement onto;
        if (!buffer->GetGraphElement(i, away, towards, computeSettings.m_bIgnoreOneWays, onto) ||
            onto.GetEndRoad() != target.road)
        {
            continue;
        }
        if (onto.m_attributes.GetAttribute(MapReader::Prohibited) == 0)
        {
            return Arrived;
        }
        return Utils::ProhibitedManoeuvreOrder(provider, onto, unsigned(buffer->GetProhibitedOffset()), entry, false) !=
                       0
                   ? ArrivedThroughProhibitedManoeuvre
                   : Arrived;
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
