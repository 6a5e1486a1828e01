#pragma once

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Routing
{
class CComputeRequest;
class CRoutingSettings;
class IRoute;
class IRouteID;
class ISDKRouting;
}  // namespace Routing

// The online routing service: decides whether a computation runs offline or through an online directions service,
// and runs the online ones. Made at routing start-up, held by Online::RoutingServiceLocator.
//
//   auto& service = Online::RoutingServiceLocator::Service();
//   service.ResolveRoutingService(settings, requests).Then([=](auto resolved) {
//       const auto [routeService, result] = resolved.GetValue();
//       if (result == 1 && routeService != Routing::Offline) service.ComputeRoute(settings, requests, done, id);
//   });
namespace OnlineRouting
{
struct ExchangeScheduling;
}  // namespace OnlineRouting

namespace RouteCompute
{
struct RoutingMaps;
}  // namespace RouteCompute

namespace Online
{
class ISDKOnlineComputing
{
public:
    using Routes = std::vector<std::shared_ptr<Routing::IRoute>>;
    using Callback = std::function<void(Routing::CComputeStatus::EResult, Routes)>;
    using Resolution = std::pair<Routing::ERouteService, Routing::CComputeStatus::EResult>;

    virtual ~ISDKOnlineComputing() = default;

    // Starts one online computation with the service the settings name; the outcome arrives through the callback,
    // exactly once: early failures before this returns, the others on a worker of the common pool.
    virtual void ComputeRoute(const Routing::CRoutingSettings& settings,
                              const std::vector<Routing::CComputeRequest>& requests, Callback callback,
                              std::shared_ptr<Routing::IRouteID> routeId) = 0;
    // Streaming on, network access on and the session authenticated.
    virtual bool CanUseOnlineRouting() = 0;
    // The service a computation must use, and 1 when it may start or the failure it ends with.
    virtual Library::CFuture<Resolution>
    ResolveRoutingService(const Routing::CRoutingSettings& settings,
                          const std::vector<Routing::CComputeRequest>& requests) = 0;
};

// A new service of the routing module, its routes on the maps given, with the settings of the store, exchanging
// on the engine's scheduling.
std::unique_ptr<ISDKOnlineComputing> CreateOnlineRoutingService(Routing::ISDKRouting& routing,
                                                                const RouteCompute::RoutingMaps& maps,
                                                                const OnlineRouting::ExchangeScheduling& scheduling);
}  // namespace Online
