#include "Routing/Source/Routing/Common/ComputeJobLibrary/CScoutComputeJob.h"

#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobDispatcher.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/EmitOnDispatcher.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"
#include "Routing/Source/Routing/Track/Route/PathUtils.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "PAL/System/CLowTime.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

namespace RouteCompute
{
namespace
{
CComputeJobBase::ProgressReporter RouteComputeJobEmptyReporter()
{
    return [](const CComputeJobBase::Id& id, float progress, int)
    {
        MORVA_LOG(Trace) << "Empty scout compute progress reporter activated on job ID " << (id ? id->GetRouteID() : 0)
                         << " with progress: " << progress;
    };
}

// An exact waypoint at the request, starting now when it is the start.
std::shared_ptr<Track::CWaypoint> ExactWaypoint(MapReaderServiceProvider& mapAccess,
                                                const Routing::CComputeRequest& request,
                                                const Routing::CRoutingSettings& settings, bool start)
{
    auto waypoint = Track::CWaypoint::CreateExact(mapAccess, request, Routing::CRouteComputeSettings(settings));
    if (waypoint && start)
        waypoint->GetCtrlPtProfile().SetStartTime(static_cast<int>(CLowTime::TimeGetCurrentTime()));
    return waypoint;
}
}  // namespace

CScoutComputeJob::CScoutComputeJob(CComputeJobDispatcher& dispatcher, std::shared_ptr<Routing::CRouteTrace> trace,
                                   const Routing::CComputeRequest& request, const Routing::CRoutingSettings& settings,
                                   const Id& id)
    : CComputeJobBase(dispatcher, id, Routing::Scout, RouteComputeJobEmptyReporter()),
      m_pTrace(std::move(trace)),
      m_settings(settings)
{
    m_pStart = ExactWaypoint(MapAccess(), request, m_settings, /*start=*/true);
    if (Routing::CTrackWPPartInterface* part = m_pTrace ? m_pTrace->GetAssociatedWPPart() : nullptr)
    {
        m_eVehicle = part->GetOwner();
        m_pEnd = part->GetToWaypoint();
    }
}

CScoutComputeJob::CScoutComputeJob(CComputeJobDispatcher& dispatcher, const Routing::CComputeRequest& from,
                                   const Routing::CComputeRequest& to, const Routing::CRoutingSettings& settings,
                                   const Id& id)
    : CComputeJobBase(dispatcher, id, Routing::Scout, RouteComputeJobEmptyReporter()),
      m_eVehicle(from.GetRoutePartType()),
      m_settings(settings)
{
    if (m_settings.m_eService != Routing::Offline)
    {
        MORVA_LOG(Error) << "ScoutComputeJob route info can run only in offline computing mode!";
        // Computed offline all the same: waypoints and a part that name an online service are no offline search's.
        m_settings.m_eService = Routing::Offline;
    }
    m_pStart = ExactWaypoint(MapAccess(), from, m_settings, /*start=*/true);
    m_pEnd = ExactWaypoint(MapAccess(), to, m_settings, /*start=*/false);
}

void CScoutComputeJob::ExecuteJob()
{
    Root::CDebug::OutputPrint("Starting scout compute");
    const std::shared_ptr<Routing::IRoute> traced = m_pTrace ? m_pTrace->GetRoute() : nullptr;
    if (m_pTrace && traced && traced->GetService() != Routing::Offline)
    {
        MORVA_LOG(Warn) << "Trying to call offline scout compute on online route!";
        // The dispatcher holds the scout until it reports.
        EmitOnDispatcher(Dispatcher().Engine(), Signals().RouteComputeError, RouteId(),
                         Routing::CComputeStatus::csEGeneral);
        return;
    }
    std::shared_ptr<Routing::CTrackWPPartInterface> part =
        PathUtils::CreatePath(m_eVehicle, false, m_pStart, m_pEnd, m_settings, false);
    Routing::CTrackWPPartInterface* tracedPart = m_pTrace ? m_pTrace->GetAssociatedWPPart() : nullptr;
    if (!part || (m_pTrace && (!traced || !tracedPart)))
    {
        EmitOnDispatcher(Dispatcher().Engine(), Signals().RouteComputeError, RouteId(),
                         Routing::CComputeStatus::csEGeneral);
        return;
    }
    std::shared_ptr<Routing::IRoute> route;
    if (PathOnly())
        route = std::make_shared<CRoute>(Routing::Offline, m_settings);
    else
    {
        part->GetRCSettings() = tracedPart->GetRCSettings();
        part->GetAvoids() = tracedPart->GetAvoids();
        route = std::make_shared<CRoute>(traced->GetService(), traced->GetRoutingSettings());
    }
    route->PushBack(part);
    if (!Provider().DirectScoutCompute(route, /*withDirections=*/!PathOnly()))
    {
        EmitOnDispatcher(Dispatcher().Engine(), Signals().RouteComputeError, RouteId(), FailureResult());
        return;
    }
    if (PathOnly())
    {
        route->SetParentProcessID(RouteId());
        EmitOnDispatcher(Dispatcher().Engine(), Signals().ScoutPathFinished, RouteId(), route);
        return;
    }
    size_t elementIndex = 0;
    size_t partIndex = 0;
    Routing::CRouteTrace::GetCurrentRoutePartIndex(m_pTrace.get(), elementIndex, partIndex);
    for (size_t i = partIndex + 1; i < traced->PartCount(); ++i)
        route->PushBack(traced->At(i));
    route->SetParentProcessID(traced->GetParentProcessID());
    EmitOnDispatcher(Dispatcher().Engine(), Signals().ScoutComputeFinished, RouteId(), m_pTrace, route);
}

void CScoutComputeJob::SignalException()
{
    MORVA_LOG(Warn) << "Scout compute ended with exception!";
    // The dispatcher holds the scout until it reports.
    EmitOnDispatcher(Dispatcher().Engine(), Signals().RouteComputeError, RouteId(),
                     Routing::CComputeStatus::csEGeneral);
}
}  // namespace RouteCompute
