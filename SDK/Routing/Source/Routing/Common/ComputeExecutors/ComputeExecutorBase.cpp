/*
 * Runs an offline compute of one route part, from checking the waypoints' maps to a part framed by
 * artificial elements. ExecuteCompute makes sure both maps are loaded offline, then calls Execute,
 * which hands a RouteComputeContext to the vehicle's ComputeExecutor and turns the path left in it
 * into elements. The recompute sequence uses Execute as well, so the choice of a partial search is
 * made there and reported back through a reference. Errors travel in the status, while the return
 * value only tells success from failure.
 */
#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorBase.h"

#include "Routing/Source/Routing/Common/ComputeExecutors/Internal/ArtificialElements.h"
#include "Routing/Source/Routing/Common/ComputeExecutors/Internal/ShortRoute.h"
#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <cmath>
#include <limits>

namespace RouteCompute
{
namespace
{
using Routing::CComputeStatus;

// The result a waypoint's map gives an offline computation: success while it is loaded offline.
CComputeStatus::EResult MapOfWaypoint(const MapReader::IMapManager& maps, const Track::CWaypoint& waypoint)
{
    // A waypoint that is snapped to no road gives a null map here and so takes the same exit as
    // one whose map is gone.
    const auto& road = waypoint.GetCtrlPtProfile().GetSnappedRoad();
    const std::shared_ptr<const MapReader::IMap> map = road ? maps.GetMap(road->GetIso()) : nullptr;
    if (!map)
    {
        // Unloaded since the request was bound, or never bound at all: nothing to search on.
        MORVA_LOG(Error) << "Routing: offline compute of a waypoint without a loaded map.";
        return CComputeStatus::csEMapNotLoaded;
    }
    if (map->IsOnline())
    {
        MORVA_LOG(Error) << "Trying to call offline compute on online maps - this should never happen!";
        return CComputeStatus::csEWaypointOnOnlineMap;
    }
    return CComputeStatus::csESuccess;
}

// Common exit for a failed compute: stamps and invalidates the part, and returns false so that a
// caller can return the call itself.
bool Fails(Routing::CTrackWPPartInterface& part)
{
    part.UpdateLastModifyTime();
    part.Invalidate();
    return false;
}
}  // namespace

bool ComputeExecutorBase::ExecuteCompute(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                                         const WaypointPtr& start, const WaypointPtr& target, PartPtr& part)
{
    status.SetPhase(CComputeStatus::Preparation);
    // Both ends are checked before any search begins, and the first one that fails decides the
    // error in the status.
    for (const WaypointPtr* waypoint : {&start, &target})
    {
        const CComputeStatus::EResult result = MapOfWaypoint(mapAccess.Maps().manager, **waypoint);
        if (result != CComputeStatus::csESuccess)
        {
            status.SetError(result);
            part->Invalidate();
            return false;
        }
    }
    // With false going in, Execute never asks ShouldLaunchPartialRecompute and the recompute type
    // stays NoRecompute; the empty RecomputeRoute is there only to fill the parameter.
    bool partialRecompute = false;
    if (!Execute(mapAccess, status, start, target, part, RecomputeRoute(), partialRecompute))
    {
        return Fails(*part);
    }
    // Execute can succeed and still leave no elements, when the path is empty or holds only
    // zero-length pieces. Such a part is finished by ShortRoute and gets no artificial elements
    // here.
    if (part->Empty())
    {
        ShortRoute::HandleEmptyMinPath(start, target, *part, mapAccess.Maps().facade);
        part->UpdateLastModifyTime();
        return true;
    }
    const Routing::CComputeRequest& to = target->GetCtrlPtProfile();
    // The start element is required. The end element is added only when the target's NAP road is
    // also its snapped road; otherwise the part counts as complete without it.
    if (!ArtificialElements::AddStartArtificialElement(start, part) ||
        (to.GetNAPRoad() == to.GetSnappedRoad() && !ArtificialElements::AddEndArtificialElement(target, part)))
    {
        status.SetError(CComputeStatus::csEGeneral);
        return Fails(*part);
    }
    part->UpdateLastModifyTime();
    return true;
}

bool ComputeExecutorBase::Execute(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                                  const WaypointPtr& start, const WaypointPtr& target, const PartPtr& part,
                                  const RecomputeRoute& recomputeData, bool& partialRecompute)
{
    part->Invalidate();
    status.ResetProgress();
    status.SetRecomputeType(CComputeStatus::NoRecompute);
    if (partialRecompute)
    {
        // The answer overwrites the caller's flag, and SetupRecompute reads it afterwards to
        // decide whether old elements may follow the new ones.
        partialRecompute = ShouldLaunchPartialRecompute(part, start, target, recomputeData);
        status.SetRecomputeType(partialRecompute ? CComputeStatus::PartialApproved : CComputeStatus::PartialRefused);
    }
    RouteComputeContext context(mapAccess, recomputeData, status, start, target, part, partialRecompute);
    const bool found = ComputeExecutor(context);

    // A search that starts where this part ends departs when this one arrives.
    part->GetToWaypoint()->GetCtrlPtProfile().SetStartTime(context.arrivalTime);
    // This and the debug info below are handled before the result is looked at, so they apply to a
    // failed search too. The cast yields null when the search left no extended info or info of
    // another type.
    part->GetAvoids().RemoveTmpRoadAvoids();
    part->SetDebugInfo(std::dynamic_pointer_cast<RouteExtendedInfoContainerImpl>(context.extendedInfo));
    if (!found)
    {
        return false;
    }
    // Old elements are dropped only once a path was found; after a failed search the part keeps
    // those it had.
    part->ClearElements();
    part->ReserveElements(context.path.size());
    for (const CGraphElement& graph : context.path)
    {
        // min() is the smallest positive normal double, not the most negative value, so in effect
        // only lengths of zero are skipped. The reserve above may therefore be larger than needed.
        if (std::fabs(graph.GetLength()) < std::numeric_limits<double>::min())
        {
            continue;
        }
        auto element = std::make_unique<Track::CWPPartElementCommon>(graph, mapAccess.Maps().facade);
        // The mark lets RecomputeDataOf leave these elements out when this part is itself
        // recomputed later.
        if (partialRecompute)
        {
            element->SetRecomputePart(1);
        }
        part->AppendElement(std::move(element));
    }
    return true;
}
}  // namespace RouteCompute
