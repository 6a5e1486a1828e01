#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"

#include <atomic>
#include <stdexcept>

namespace Online
{
namespace
{
// Read from any thread (clients ask the status there); replaced only while no client exists.
std::atomic<ISDKOnline*> g_pService{nullptr};
std::unique_ptr<ISDKOnline> g_pOwned;
}  // namespace

void OnlineServiceLocator::Provide(std::unique_ptr<ISDKOnline> service)
{
    g_pService = service.get();
    g_pOwned = std::move(service);
}

void OnlineServiceLocator::Provide(ISDKOnline& service)
{
    g_pService = &service;
    g_pOwned.reset();
}

ISDKOnline& OnlineServiceLocator::Service()
{
    ISDKOnline* const service = g_pService;
    if (service == nullptr)
        throw std::runtime_error("OnlineServiceLocator: no service");
    return *service;
}

void OnlineServiceLocator::Reset()
{
    g_pService = nullptr;
    g_pOwned.reset();
}
}  // namespace Online
