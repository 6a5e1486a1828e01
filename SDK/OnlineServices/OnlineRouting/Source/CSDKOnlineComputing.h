#pragma once

#include "OnlineServices/OnlineRouting/Source/COnlineRoutingSettings.h"
#include "OnlineServices/OnlineRouting/Source/ISDKOnlineComputing.h"

#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"

#include "PAL/System/Sigslot.h"

#include <map>
#include <memory>
#include <mutex>

namespace Library
{
class CHttpRequest;
}  // namespace Library

namespace Routing
{
class ISDKRouting;
}  // namespace Routing

namespace Online
{
// The online routing service: its table of the requests in flight, one per compute id, so that a cancel of the
// routing module reaches the network, and the finishing of the routes a provider returns.
class CSDKOnlineComputing : public ISDKOnlineComputing, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // The routing module it resolves offline computations with and takes cancels from, the maps the routes of the
    // answers are placed on and the engine's timer and pool its exchanges run on; they outlive the service.
    CSDKOnlineComputing(Routing::ISDKRouting& routing, const RouteCompute::RoutingMaps& maps,
                        COnlineRoutingSettings settings, const OnlineRouting::ExchangeScheduling& scheduling);
    // Disconnects; the requests in flight go on, and their computations still end through their callbacks.
    ~CSDKOnlineComputing() override;

    void ComputeRoute(const Routing::CRoutingSettings& settings, const std::vector<Routing::CComputeRequest>& requests,
                      Callback callback, std::shared_ptr<Routing::IRouteID> routeId) override;
    bool CanUseOnlineRouting() override;
    Library::CFuture<Resolution> ResolveRoutingService(const Routing::CRoutingSettings& settings,
                                                       const std::vector<Routing::CComputeRequest>& requests) override;

    // Cancels the request of the id, or of every id for an empty one; each cancelled computation ends with -2.
    void CancelRouting(std::shared_ptr<Routing::IRouteID> routeId);

    struct Computation;
    struct RequestTable;

private:
    // The callback that finishes the routes (waypoint names, compute id), takes the computation out of the table
    // and tells a cancelled computation as cancelled.
    static Callback WithWaypointNames(Callback callback, const std::vector<Routing::CComputeRequest>& requests,
                                      std::shared_ptr<Routing::IRouteID> routeId,
                                      std::shared_ptr<Computation> computation, std::shared_ptr<RequestTable> table);
    std::shared_ptr<Library::CHttpRequest> Calculate(const Routing::CRoutingSettings& settings,
                                                     const std::vector<Routing::CComputeRequest>& requests,
                                                     const OnlineRouting::ProviderSetup& setup,
                                                     Callback callback) const;

    Routing::ISDKRouting& m_routing;
    const RouteCompute::RoutingMaps m_maps;
    const COnlineRoutingSettings m_settings;
    const OnlineRouting::ExchangeScheduling m_scheduling;
    // Shared with the callbacks of the computations in flight, which may end after the service.
    std::shared_ptr<RequestTable> m_pTable;
};
}  // namespace Online
