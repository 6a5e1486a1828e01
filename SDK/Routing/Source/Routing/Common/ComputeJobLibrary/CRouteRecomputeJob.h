#pragma once

#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobBase.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include <memory>

namespace RouteCompute
{
// A new route from the vehicle's position (the request) along the traced route: RecomputeStarted, then
// RecomputeFinished with the route, or with null when the recompute failed; RecomputeError when it cannot run.
class CRouteRecomputeJob final : public CComputeJobBase
{
public:
    CRouteRecomputeJob(CComputeJobDispatcher& dispatcher, std::shared_ptr<Routing::CRouteTrace> trace,
                       const Routing::CComputeRequest& request, const Id& id);

protected:
    void ExecuteJob() override;
    void SignalException() override;

private:
    std::shared_ptr<Routing::CRouteTrace> m_pTrace;
    Routing::CComputeRequest m_request;
};
}  // namespace RouteCompute
