#pragma once

#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobBase.h"

#include <memory>
#include <vector>

namespace RouteCompute
{
// Up to two alternatives that avoid parts of a route, each accepted only when it differs enough from the routes
// known so far: the first is announced with AlternativeRegister(Avoid), the second was counted by the primary job.
class CAvoidAlternativeJob final : public CComputeJobBase
{
public:
    CAvoidAlternativeJob(CComputeJobDispatcher& dispatcher, std::shared_ptr<Routing::IRoute> route, const Id& id);

protected:
    void ExecuteJob() override;
    void SignalException() override;

private:
    // The source route, then every accepted alternative.
    std::vector<std::shared_ptr<Routing::IRoute>> m_routes;
};

// One alternative of a compute type (Shortest, Fastest, Economic) to a route.
class CRegularAlternativeJob final : public CComputeJobBase
{
public:
    CRegularAlternativeJob(CComputeJobDispatcher& dispatcher, const Id& id, Routing::ERouteAlternativeType type,
                           std::shared_ptr<Routing::IRoute> route);

protected:
    void ExecuteJob() override;
    void SignalException() override;

private:
    std::shared_ptr<Routing::IRoute> m_pRoute;
    Routing::ERouteAlternativeType m_eType;
};
}  // namespace RouteCompute
