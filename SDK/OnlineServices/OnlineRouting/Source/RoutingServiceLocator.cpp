/*
 * Keeps the current service in an atomic pointer that Service reads, beside an owner that is
 * filled only when the service was handed over; Service throws while none is set.
 */
#include "OnlineServices/OnlineRouting/Source/RoutingServiceLocator.h"

#include <atomic>
#include <stdexcept>

namespace Online
{
namespace
{
// Read wherever a computation is resolved; replaced only at routing start-up and shutdown.
std::atomic<ISDKOnlineComputing*> g_pRoutingService{nullptr};
std::unique_ptr<ISDKOnlineComputing> g_pOwnedRoutingService;
}  // namespace

void RoutingServiceLocator::Provide(std::unique_ptr<ISDKOnlineComputing> service)
{
    // The pointer is taken before the move empties service, and switched before the previously
    // owned service is destroyed.
    g_pRoutingService = service.get();
    g_pOwnedRoutingService = std::move(service);
}

void RoutingServiceLocator::Provide(ISDKOnlineComputing& service)
{
    g_pRoutingService = &service;
    g_pOwnedRoutingService.reset();
}

ISDKOnlineComputing& RoutingServiceLocator::Service()
{
    if (ISDKOnlineComputing* const service = g_pRoutingService)
    {
        return *service;
    }
    throw std::runtime_error("RoutingServiceLocator: no service");
}

void RoutingServiceLocator::Reset()
{
    g_pRoutingService = nullptr;
    g_pOwnedRoutingService.reset();
}
}  // namespace Online
