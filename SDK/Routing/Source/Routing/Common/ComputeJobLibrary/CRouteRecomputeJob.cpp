#include "Routing/Source/Routing/Common/ComputeJobLibrary/CRouteRecomputeJob.h"

#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobDispatcher.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/EmitOnDispatcher.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>

namespace RouteCompute
{
namespace
{
// The road of the request's nearest accessible point (its snapped road until one is set apart).
const Routing::CComputeRequest::RoadPtr& NAPRoadOf(const Routing::CComputeRequest& request)
{
    return request.GetNAPRoad() ? request.GetNAPRoad() : request.GetSnappedRoad();
}
}  // namespace

CRouteRecomputeJob::CRouteRecomputeJob(CComputeJobDispatcher& dispatcher, std::shared_ptr<Routing::CRouteTrace> trace,
                                       const Routing::CComputeRequest& request, const Id& id)
    : CComputeJobBase(dispatcher, id, Routing::Recompute), m_pTrace(std::move(trace)), m_request(request)
{
}

void CRouteRecomputeJob::ExecuteJob()
{
    Routing::CTrackWPPartInterface* part = m_pTrace ? m_pTrace->GetAssociatedWPPart() : nullptr;
    if (!part || !m_request.GetSnappedRoad() || !part->GetToWaypoint() || !part->GetToRequest().GetSnappedRoad())
        throw std::logic_error("Control point not properly set");
    if (!MapAccess().ExistOfflineMapConnection(NAPRoadOf(m_request)->GetIso(),
                                               NAPRoadOf(part->GetToRequest())->GetIso()))
    {
        SignalException();
        return;
    }
    const std::shared_ptr<Routing::IRoute>& traced = m_pTrace->GetRoute();
    if (traced->GetService() != Routing::Offline)
    {
        MORVA_LOG(Warn) << "Trying to call offline recompute on online route!";
        // Registered as a recompute: it must end in a signal.
        EmitOnDispatcher(Dispatcher().Engine(), Signals().RecomputeError, RouteId(),
                         Routing::CComputeStatus::csEGeneral);
        return;
    }
    SignalJobStart();
    std::shared_ptr<Routing::IRoute> route = Provider().DirectRecompute(m_pTrace, m_request);
    if (route)
        route->SetParentProcessID(traced->GetParentProcessID());
    SignalJobEnd(route);
}

void CRouteRecomputeJob::SignalException()
{
    MORVA_LOG(Error) << "Recompute ended with exception";
    EmitOnDispatcher(Dispatcher().Engine(), Signals().RecomputeError, RouteId(), Routing::CComputeStatus::csEGeneral);
}
}  // namespace RouteCompute
