#pragma once

#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobBase.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include <memory>

namespace Routing
{
class CComputeRequest;
}  // namespace Routing

namespace RouteCompute
{
namespace Track
{
class CWaypoint;
}  // namespace Track

// A path from the vehicle's position to the end of the current route part, followed by the rest of the route, to
// look for a faster route (ScoutComputeFinished); or a plain path between two points (ScoutPathFinished). Reports
// no progress; a failure is one RouteComputeError, so that the dispatcher forgets the scout.
class CScoutComputeJob final : public CComputeJobBase
{
public:
    CScoutComputeJob(CComputeJobDispatcher& dispatcher, std::shared_ptr<Routing::CRouteTrace> trace,
                     const Routing::CComputeRequest& request, const Routing::CRoutingSettings& settings, const Id& id);
    CScoutComputeJob(CComputeJobDispatcher& dispatcher, const Routing::CComputeRequest& from,
                     const Routing::CComputeRequest& to, const Routing::CRoutingSettings& settings, const Id& id);

    // Both waypoints are there.
    bool Valid() const { return m_pStart && m_pEnd; }
    bool PathOnly() const { return !m_pTrace; }

protected:
    void ExecuteJob() override;
    void SignalException() override;

private:
    std::shared_ptr<Routing::CRouteTrace> m_pTrace;
    Routing::ERouteVehicle m_eVehicle = Routing::CarBasic;
    Routing::CRoutingSettings m_settings;
    std::shared_ptr<Track::CWaypoint> m_pStart;
    std::shared_ptr<Track::CWaypoint> m_pEnd;
};
}  // namespace RouteCompute
