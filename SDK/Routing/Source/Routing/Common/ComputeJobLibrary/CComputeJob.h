#pragma once

#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobBase.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include <memory>
#include <vector>

namespace Routing
{
class CComputeRequest;
}  // namespace Routing

namespace RouteCompute
{
class CRoute;

// The primary computation of a list of requests: PrimaryComputeStarted, then the route and the alternatives the
// settings ask for, or one RouteComputeError.
class CComputeJob final : public CComputeJobBase
{
public:
    // Builds the uncomputed route on the caller's thread when the requests can be computed.
    CComputeJob(CComputeJobDispatcher& dispatcher, const std::vector<Routing::CComputeRequest>& requests,
                const Routing::CRoutingSettings& settings, Id id);

protected:
    void ExecuteJob() override;
    void SignalException() override;

private:
    void _LaunchAlternatives(const std::shared_ptr<Routing::IRoute>& route);
    void _RegisterAlternative(Routing::ERouteAlternativeType type);
    bool _ShouldBuildAlternative(Routing::ERouteAlternativeType type) const;

    bool m_bComputeAlternatives;
    std::shared_ptr<CRoute> m_pRoute;  // empty when the requests were rejected
    Routing::CRoutingSettings m_settings;
};
}  // namespace RouteCompute
